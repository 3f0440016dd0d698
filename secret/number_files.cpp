/*
 * Turns text files of one number a line into checked values and writes such files back. Both
 * readers run their steps inside Reading, which turns a raised platform error into a returned
 * number, while opening and writing let the error through to the caller. A caller opens the file
 * first, then passes the reader in.
 */
#include "secret/number_files.h"

#include <limits>

#include "engine/game_state.h"
#include "platform/convert.h"
#include "platform/error.h"

namespace secret {

using keno::Int16;
using keno::Int32;

namespace {

// A value of a 16-bit field within the game's limits.
Int16 ReadLimited(platform::TextFileReader& in, int low, int high) {
  // Read as 32 bits first so that two errors stay distinct: for a board number, 40000 raises
  // kOverflow and 81 raises kSubscriptOutOfRange.
  const Int32 value = in.ReadInt32();
  if (value < std::numeric_limits<Int16>::min() || value > std::numeric_limits<Int16>::max())
    platform::Raise(platform::kOverflow);
  if (value < low || value > high) platform::Raise(platform::kSubscriptOutOfRange);
  return static_cast<Int16>(value);
}

Int16 ReadBoardNumber(platform::TextFileReader& in) { return ReadLimited(in, 1, 80); }

// Runs a reader's steps; a failure becomes its error number.
template <class Steps>
int Reading(Steps&& steps) {
  try {
    steps();
    return 0;
  } catch (const platform::RuntimeError& e) {
    // Only platform errors become a number; another exception passes through.
    return e.number();
  }
}

}  // namespace

std::string NumberFilePath(std::string_view name) { return platform::JoinPath(".", name); }

platform::TextFileReader OpenNumberFile(const std::string& path) { return platform::TextFileReader(path); }

int ReadPlayerFile(platform::TextFileReader& in, PlayerFile& file, const BeforeNumber& beforeNumber) {
  return Reading([&] {
    file.money = in.ReadInt32();
    const Int16 spots = ReadLimited(in, 1, 10);
    file.numbers.assign(static_cast<std::size_t>(spots), 0);
    for (int i = 1; i <= spots; ++i) {
      // Runs before the read, so when a line is bad the last index reported is that of the failing
      // number. A platform error raised in the callback ends the reading too.
      if (beforeNumber) beforeNumber(i);
      file.numbers[static_cast<std::size_t>(i - 1)] = ReadBoardNumber(in);
    }
  });
}

int ReadWinningFile(platform::TextFileReader& in, WinningFile& file, const BeforeNumber& beforeNumber) {
  return Reading([&] {
    for (int i = 1; i <= static_cast<int>(file.size()); ++i) {
      if (beforeNumber) beforeNumber(i);
      file[static_cast<std::size_t>(i - 1)] = ReadBoardNumber(in);
    }
  });
}

NumberFileWriter::NumberFileWriter(const std::string& path) : out_(path) {}

void NumberFileWriter::WriteValue(Int32 value) { out_.WriteLine(keno::TrimNumber(platform::Str(value))); }

void NumberFileWriter::Commit() { out_.Close(); }

}  // namespace secret
