/*
 * Reads and writes the number files, turning bad input into error numbers for the readers' callers
 * and raising errors from the opener and the writer. Both readers run their steps inside Reading
 * and take each board number through the same limit check. The writer collects its lines in a
 * scratch file; Commit closes it and renames it over the target, and the destructor deletes it if
 * that did not happen.
 */
#include "secret/number_files.h"

#include <filesystem>
#include <limits>
#include <system_error>

#include "engine/game_state.h"
#include "platform/convert.h"
#include "platform/error.h"

namespace secret {

using keno::Int16;
using keno::Int32;

namespace {

bool IsFolder(const std::string& path) {
  std::error_code ec;
  // The error_code overload does not throw for a path that cannot be examined; it returns false,
  // and the later open has to report the trouble.
  return std::filesystem::is_directory(path, ec);
}

// A value of a 16-bit field within the game's limits.
Int16 ReadLimited(platform::TextFileReader& in, int low, int high) {
  const Int32 value = in.ReadInt32();
  // The 16-bit test comes before the game's limits so that the two errors stay distinct: for a
  // board number, 40000 raises kOverflow and 81 raises kSubscriptOutOfRange.
  if (value < std::numeric_limits<Int16>::min() || value > std::numeric_limits<Int16>::max())
    platform::Raise(platform::kOverflow);
  if (value < low || value > high) platform::Raise(platform::kSubscriptOutOfRange);
  return static_cast<Int16>(value);
}

Int16 ReadBoardNumber(platform::TextFileReader& in) { return ReadLimited(in, 1, 80); }

// Runs a reader's steps; a failure becomes its error number.
template <class Steps>
int Reading(Steps&& steps) {
  // Only platform::RuntimeError becomes a return value, including one raised by the beforeNumber
  // callback; other exceptions pass through to the caller.
  try {
    steps();
    return 0;
  } catch (const platform::RuntimeError& e) {
    return e.number();
  }
}

std::string ScratchFor(const std::string& path) {
  // A folder in the file's place cannot be replaced; say so before writing.
  if (IsFolder(path)) platform::Raise(platform::kPathFileAccessError);
  return path + ".tmp";
}

}  // namespace

std::string NumberFilePath(std::string_view name) { return platform::JoinPath(".", name); }

platform::TextFileReader OpenNumberFile(const std::string& path) {
  if (IsFolder(path)) platform::Raise(platform::kPathFileAccessError);
  return platform::TextFileReader(path);
}

int ReadPlayerFile(platform::TextFileReader& in, PlayerFile& file, const BeforeNumber& beforeNumber) {
  return Reading([&] {
    file.money = in.ReadInt32();
    const Int16 spots = ReadLimited(in, 1, 10);
    // The count has been checked to be 1 to 10 before it sizes the vector, so a bad file cannot
    // ask for a huge or negative size.
    file.numbers.assign(static_cast<std::size_t>(spots), 0);
    for (int i = 1; i <= spots; ++i) {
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

// Members are initialised in the order of their declaration, so ScratchFor can raise before out_
// opens anything.
NumberFileWriter::NumberFileWriter(const std::string& path)
    : path_(path), scratch_(ScratchFor(path)), out_(scratch_) {}

NumberFileWriter::~NumberFileWriter() {
  if (committed_) return;
  try {
    out_.Close();
  } catch (const platform::RuntimeError&) {
    // The scratch file goes anyway.
  }
  std::error_code ec;
  std::filesystem::remove(scratch_, ec);
}

void NumberFileWriter::WriteValue(Int32 value) { out_.WriteLine(keno::TrimNumber(platform::Str(value))); }

void NumberFileWriter::Commit() {
  // The file is closed before the rename so that the target receives complete contents. If either
  // step fails, committed_ stays false and the destructor removes the scratch file.
  out_.Close();
  std::error_code ec;
  std::filesystem::rename(scratch_, path_, ec);
  if (ec) platform::Raise(platform::kPathFileAccessError);
  committed_ = true;
}

}  // namespace secret
