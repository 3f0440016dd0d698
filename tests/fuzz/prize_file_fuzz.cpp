// Feeds arbitrary bytes to the prize table reader, as text in memory and as
// the file on disk that the game opens; both must read alike.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "engine/prize_table.h"
#include "platform/array.h"
#include "platform/error.h"
#include "platform/textfile.h"

namespace {

// One file for the whole run, rewritten for each input.
const std::string& FilePath() {
  static const std::string path = [] {
    char name[] = "/tmp/prize_file_fuzz_XXXXXX";
    const int fd = mkstemp(name);
    if (fd < 0) std::abort();
    close(fd);
    return std::string(name);
  }();
  return path;
}

int Read(platform::TextFileReader& in, platform::Array2<std::int32_t>& prizes) {
  const int error = keno::ReadPrizeTable(in, prizes);
  // Only the errors a bad file can cause may come back.
  if (error != 0 && error != platform::kOverflow && error != platform::kTypeMismatch &&
      error != platform::kInputPastEndOfFile) {
    __builtin_trap();
  }
  return error;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  auto fromText = platform::TextFileReader::FromText(text);
  platform::Array2<std::int32_t> textPrizes(1, 10, 0, 10);
  const int textError = Read(fromText, textPrizes);

  std::FILE* out = std::fopen(FilePath().c_str(), "wb");
  if (!out || std::fwrite(text.data(), 1, text.size(), out) != text.size() || std::fclose(out) != 0) std::abort();
  platform::Array2<std::int32_t> filePrizes(1, 10, 0, 10);
  int fileError = 0;
  try {
    platform::TextFileReader fromFile(FilePath());
    fileError = Read(fromFile, filePrizes);
    fromFile.Close();
  } catch (const platform::RuntimeError&) {
    __builtin_trap();  // the file exists and is readable
  }
  if (fileError != textError) __builtin_trap();
  for (int spots = 1; spots <= 10; ++spots)
    for (int matches = 0; matches <= 10; ++matches)
      if (textPrizes(spots, matches) != filePrizes(spots, matches)) __builtin_trap();
  return 0;
}
