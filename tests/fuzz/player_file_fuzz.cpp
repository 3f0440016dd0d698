// Feeds arbitrary bytes to the player-number file reader as if they were the file.
#include <cstddef>
#include <cstdint>
#include <string>

#include "secret/number_files.h"
#include "tests/fuzz/number_file_fuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  secret::PlayerFile fromText, fromFile;
  const int error = number_file_fuzz::ReadBoth(text, fromText, fromFile, [](auto& in, secret::PlayerFile& file) {
    return secret::ReadPlayerFile(in, file);
  });
  if (error != 0) return 0;
  // A file that is taken holds only what the game can use.
  if (fromText.money != fromFile.money || fromText.numbers != fromFile.numbers) __builtin_trap();
  if (fromText.numbers.empty() || fromText.numbers.size() > 10) __builtin_trap();
  for (auto n : fromText.numbers)
    if (n < 1 || n > 80) __builtin_trap();
  return 0;
}
