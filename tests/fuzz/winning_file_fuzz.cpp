// Feeds arbitrary bytes to the winning-number file reader as if they were the file.
#include <cstddef>
#include <cstdint>
#include <string>

#include "secret/number_files.h"
#include "tests/fuzz/number_file_fuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  secret::WinningFile fromText{}, fromFile{};
  const int error = number_file_fuzz::ReadBoth(text, fromText, fromFile, [](auto& in, secret::WinningFile& file) {
    return secret::ReadWinningFile(in, file);
  });
  if (error != 0) return 0;
  // A file that is taken holds only board numbers.
  if (fromText != fromFile) __builtin_trap();
  for (auto n : fromText)
    if (n < 1 || n > 80) __builtin_trap();
  return 0;
}
