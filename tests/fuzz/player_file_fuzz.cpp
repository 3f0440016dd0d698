// Feeds arbitrary bytes to the player-number file reader as if they were the file.
#include <cstddef>
#include <cstdint>
#include <string>

#include "platform/error.h"
#include "platform/textfile.h"
#include "secret/number_files.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  auto in = platform::TextFileReader::FromText(std::string(reinterpret_cast<const char*>(data), size));
  secret::PlayerFile file;
  const int error = secret::ReadPlayerFile(in, file);
  // Only the errors a bad file can cause may come back, and a file that is
  // taken holds only what the game can use.
  if (error != 0 && error != platform::kOverflow && error != platform::kTypeMismatch &&
      error != platform::kInputPastEndOfFile && error != platform::kSubscriptOutOfRange) {
    __builtin_trap();
  }
  if (error == 0) {
    if (file.numbers.empty() || file.numbers.size() > 10) __builtin_trap();
    for (auto n : file.numbers)
      if (n < 1 || n > 80) __builtin_trap();
  }
  return 0;
}
