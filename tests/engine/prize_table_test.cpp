/*
 * Tests the reading of the prize table, first through ReadPrizeTable with in-memory text and a
 * real file, then through InitializeWinnings with the game folder's keno.win. The text is built
 * from a formula that gives each cell its own value, and the target table starts full of a marker.
 * One check can therefore show that the first values landed in the right cells and that the rest
 * were not touched. The same check serves good input, input that breaks off or goes bad part way,
 * and files of extreme size.
 */
#include "engine/prize_table.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/errors.h"
#include "engine/game_state.h"
#include "engine/prizes.h"
#include "platform/error.h"
#include "tests/support/big_files.h"

namespace keno {
namespace {

using platform::Array2;
using platform::TextFileReader;

// The k-th value of the file (0-based) in the order the table is read.
std::int32_t PrizeAt(int k) { return k * 7 - 3; }

// There are 110 values because the table has 10 rows of spots with 11 match counts each. They are
// kept as separate strings so that a test can swap or cut off a single one.
std::vector<std::string> ValidValues() {
  std::vector<std::string> values;
  for (int k = 0; k < 110; ++k) values.push_back(std::to_string(PrizeAt(k)));
  return values;
}

// The separator also follows the last value, so the text ends in a line end or comma and not
// directly after a digit.
std::string Join(const std::vector<std::string>& values, const std::string& separator) {
  std::string text;
  for (const auto& v : values) text += v + separator;
  return text;
}

// Unread cells must keep what the caller put there, so start from a marker.
constexpr std::int32_t kUntouched = -999999;

// Both bounds are inclusive: spots run from 1 to 10 and matches from 0 to 10, since matching
// nothing has a cell too.
Array2<std::int32_t> FreshTable() {
  Array2<std::int32_t> prizes(1, 10, 0, 10);
  prizes.Fill(kUntouched);
  return prizes;
}

// Checks the first `read` values landed in place and the rest were left alone.
void ExpectFilledUpTo(const Array2<std::int32_t>& prizes, int read, const std::string& label) {
  for (int k = 0; k < 110; ++k) {
    // Matches vary fastest. For k = 57, spots is 57 / 11 + 1 = 6 and matches is 57 % 11 = 2.
    const int spots = k / 11 + 1;
    const int matches = k % 11;
    EXPECT_EQ(prizes(spots, matches), k < read ? PrizeAt(k) : kUntouched)
        << label << ": spots " << spots << ", matches " << matches;
  }
}

TEST(ReadPrizeTableTest, ReadsAllValuesInSpotsThenMatchesOrder) {
  const std::vector<std::pair<std::string, std::string>> layouts = {
      {"CRLF lines", Join(ValidValues(), "\r\n")},
      {"LF lines", Join(ValidValues(), "\n")},
      {"one line with commas", Join(ValidValues(), ",")},
      {"blank lines and padding", "\r\n\r\n" + Join(ValidValues(), " \t\r\n\r\n")},
  };
  for (const auto& [label, text] : layouts) {
    auto in = TextFileReader::FromText(text);
    auto prizes = FreshTable();
    EXPECT_EQ(ReadPrizeTable(in, prizes), 0) << label;
    ExpectFilledUpTo(prizes, 110, label);
    // Separators after the last value, blank lines included, must not count as unread text.
    EXPECT_TRUE(in.AtEnd()) << label;
  }
}

TEST(ReadPrizeTableTest, StopsAtTheFirstBadValueKeepingWhatCameBefore) {
  struct Case {
    std::string label;
    int bad_index;          // where the bad value replaces a good one
    std::string bad_value;  // empty string: the file ends there instead
    int error;
  };
  // The index of the bad value is also the number of good values before it. With "ten" at 42,
  // values 0 to 41 must be stored, and the cells from spots 4, matches 9 onwards must keep the
  // marker.
  const std::vector<Case> cases = {
      {"empty file", 0, "", platform::kInputPastEndOfFile},
      {"109 values", 109, "", platform::kInputPastEndOfFile},
      {"ends mid-table", 57, "", platform::kInputPastEndOfFile},
      {"text first", 0, "Spots", platform::kTypeMismatch},
      {"text in the middle", 42, "ten", platform::kTypeMismatch},
      {"decimal last", 109, "1.5", platform::kTypeMismatch},
      {"beyond 32 bits", 11, "4294967296", platform::kOverflow},
      {"huge digit run", 64, std::string(5000, '9'), platform::kOverflow},
  };
  for (const auto& c : cases) {
    auto values = ValidValues();
    if (c.bad_value.empty()) {
      values.resize(static_cast<std::size_t>(c.bad_index));
    } else {
      values[static_cast<std::size_t>(c.bad_index)] = c.bad_value;
    }
    auto in = TextFileReader::FromText(Join(values, "\r\n"));
    auto prizes = FreshTable();
    EXPECT_EQ(ReadPrizeTable(in, prizes), c.error) << c.label;
    ExpectFilledUpTo(prizes, c.bad_index, c.label);
  }
}

TEST(ReadPrizeTableTest, LeavesTextAfterTheTableUnread) {
  auto in = TextFileReader::FromText(Join(ValidValues(), "\r\n") + "not a number\r\n12\r\n");
  auto prizes = FreshTable();
  EXPECT_EQ(ReadPrizeTable(in, prizes), 0);
  ExpectFilledUpTo(prizes, 110, "trailing text");
  // Both reads go on from where the table ended, so their order matters: the text field comes
  // first, then the number on the next line.
  EXPECT_EQ(in.ReadField(), "not a number");
  EXPECT_EQ(in.ReadInt32(), 12);
}

TEST(ReadPrizeTableTest, WrongTableShapeIsAnErrorNotACrash) {
  auto in = TextFileReader::FromText(Join(ValidValues(), ","));
  // Each row lacks its cell for 10 matches. The first ten values fit into row 1, and the eleventh
  // (k = 10) is the first without a place, so PrizeAt(9) = 60 must still be stored at (1, 9).
  Array2<std::int32_t> too_small(1, 10, 0, 9);
  EXPECT_EQ(ReadPrizeTable(in, too_small), platform::kSubscriptOutOfRange);
  EXPECT_EQ(too_small(1, 9), PrizeAt(9));

  auto in2 = TextFileReader::FromText(Join(ValidValues(), ","));
  Array2<std::int32_t> unset;
  EXPECT_EQ(ReadPrizeTable(in2, unset), platform::kSubscriptOutOfRange);
}

// Bytes this process has read from files so far (Linux), or -1.
long long BytesRead() {
  // The file holds pairs of a key and a number. If it cannot be opened the loop body never runs
  // and the result is -1. The rchar count only grows, so a caller has to take the difference of
  // two readings.
  std::ifstream io("/proc/self/io");
  std::string key;
  long long value = 0;
  while (io >> key >> value)
    if (key == "rchar:") return value;
  return -1;
}

TEST(ReadPrizeTableTest, AFileIsReadOnlyAsFarAsTheTable) {
  if (BytesRead() < 0) GTEST_SKIP() << "no /proc/self/io here";
  const auto path = std::filesystem::temp_directory_path() / "prize_table_test_long.win";
  {
    // The inner scope closes the stream, so everything is written out before the file is read
    // back.
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << Join(ValidValues(), "\r\n") << std::string(16 << 20, '9');
  }
  const long long before = BytesRead();
  auto prizes = FreshTable();
  {
    TextFileReader in(path.string());
    EXPECT_EQ(ReadPrizeTable(in, prizes), 0);
    in.Close();
  }
  const long long read = BytesRead() - before;
  std::filesystem::remove(path);
  ExpectFilledUpTo(prizes, 110, "long file");
  // The limit of 1 MB leaves room for the reader's buffering and for the reading of /proc/self/io
  // itself, yet is far below the 16 MB that follow the table.
  EXPECT_LT(read, 1 << 20) << "the 16 MB after the table were read too";
}

// The game's start-up reads keno.win from its folder. Only a missing file is
// "not found" (and the box of that error is the only thing it shows); a file
// there that cannot be read is an access error, and a file of any size is
// read in fixed memory. None of these shows anything.
TEST(InitializeWinningsTest, EachBadFileGivesItsErrorInFixedMemory) {
  namespace fs = std::filesystem;
  // The process id keeps test processes that run at the same time out of each other's folder.
  const fs::path folder = fs::temp_directory_path() / ("prize_table_test_" + std::to_string(::getpid()));
  fs::remove_all(folder);
  fs::create_directories(folder);
  const std::string path = (folder / "keno.win").string();
  const std::string mb(1 << 20, '9');
  struct Case {
    const char* what;
    std::function<void()> make;
    int error;
    int cellsRead;
  };
  // A first field of "-3" is PrizeAt(0), so the two cases that begin with it expect one cell to be
  // filled before the error.
  const std::vector<Case> cases = {
      {"a folder", [&] { fs::create_directory(path); }, platform::kPathFileAccessError, 0},
      {"a pipe", [&] { ASSERT_EQ(mkfifo(path.c_str(), 0644), 0); }, platform::kPathFileAccessError, 0},
      {"a device", [&] { fs::create_symlink("/dev/zero", path); }, platform::kPathFileAccessError, 0},
      {"mode 000",
       [&] {
         std::ofstream(path) << Join(ValidValues(), "\r\n");
         fs::permissions(path, fs::perms::none);
       },
       platform::kPathFileAccessError, 0},
      {"a 16 MB field", [&] { testing_support::WriteRepeated(path, "-3,", mb, 16); }, platform::kOverflow, 1},
      {"16 MB of line ends",
       [&] { testing_support::WriteRepeated(path, "-3\r\n", std::string(1 << 20, '\n'), 16); },
       platform::kInputPastEndOfFile, 1},
      {"4 GB of zeros", [&] { ASSERT_TRUE(testing_support::WriteSparse(path, off_t{4} << 30)); },
       platform::kTypeMismatch, 0},
  };
  SetGamePath(folder.string());
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // The previous case may have left a folder, a pipe or a link here. A link is removed itself,
    // not what it points to.
    fs::remove_all(path);
    c.make();
    // The table and the error number are globals, so both are reset or a case could pass on what
    // the one before it left.
    KenoPrize.Fill(kUntouched);
    ErrorNumber = 0;
    const auto cost = testing_support::CostOf([] { InitializeWinnings(); });
    EXPECT_EQ(ErrorNumber, c.error);
    ExpectFilledUpTo(KenoPrize, c.cellsRead, c.what);
    if (cost.peakGrowthKb >= 0) {
      EXPECT_LT(cost.peakGrowthKb, 2048);
    }
    // Only the 4 GB case expects this error, so the limit applies to it alone: the field must be
    // given up after less than 1 MB.
    if (c.error == platform::kTypeMismatch) {
      EXPECT_LT(cost.bytesRead, 1 << 20);
    }
  }
  fs::remove_all(folder);
}

}  // namespace
}  // namespace keno
