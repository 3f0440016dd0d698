// Feeds arbitrary bytes to the prize table reader as if they were the file.
#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/prize_table.h"
#include "platform/array.h"
#include "platform/error.h"
#include "platform/textfile.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  auto in =
      platform::TextFileReader::FromText(std::string(reinterpret_cast<const char*>(data), size));
  platform::Array2<std::int32_t> prizes(1, 10, 0, 10);
  const int error = keno::ReadPrizeTable(in, prizes);
  // Only the errors a bad file can cause may come back.
  if (error != 0 && error != platform::kOverflow && error != platform::kTypeMismatch &&
      error != platform::kInputPastEndOfFile) {
    __builtin_trap();
  }
  return 0;
}
