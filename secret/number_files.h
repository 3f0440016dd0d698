#pragma once
// The panel's two number files, plain text with one decimal value a line
// ended by carriage return and line feed: keno.plr holds the player's money,
// the count of spots and the player's numbers; keno.sav the 20 winning
// numbers in slot order. The readers check every value as it is read and
// hand back only a whole, good set, so a bad file never reaches the game.
// The writer puts a new file in place only once all of it is written, so a
// failed save leaves the old file whole.
#include <array>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/types.h"
#include "platform/textfile.h"

namespace secret {

inline constexpr const char* kPlayerFileName = "keno.plr";
inline constexpr const char* kWinningFileName = "keno.sav";

// The file of that name in the current working folder, as the click finds it.
std::string NumberFilePath(std::string_view name);

// Opens a number file for reading: kFileNotFound when it is missing,
// kPathFileAccessError when it is there but cannot be read as a file.
platform::TextFileReader OpenNumberFile(const std::string& path);

struct PlayerFile {
  keno::Int32 money = 0;
  std::vector<keno::Int16> numbers;  // one for each spot
};
using WinningFile = std::array<keno::Int16, 20>;

// Runs before the reader reads number `index` (from 1), for the progress text.
using BeforeNumber = std::function<void(int index)>;

// Each reader returns 0, or the error that stopped it: kInputPastEndOfFile
// when the file ends early, kTypeMismatch for a value that is not a whole
// number, kOverflow for one too large for its field (money 32 bits, the
// count and the numbers 16) and kSubscriptOutOfRange for one outside the
// game's limits (a count of 1 to 10, numbers 1 to 80). Values after the last
// one needed are not read. On failure `file` holds nothing to use.
int ReadPlayerFile(platform::TextFileReader& in, PlayerFile& file, const BeforeNumber& beforeNumber = nullptr);
int ReadWinningFile(platform::TextFileReader& in, WinningFile& file, const BeforeNumber& beforeNumber = nullptr);

// Writes a number file anew as platform::TextFileWriter does: nothing
// reaches the file before Commit, which puts all of it in place at once.
// Every failure raises kPathFileAccessError (a read-only file among them); a
// writer that is not committed leaves the old file alone.
class NumberFileWriter {
 public:
  explicit NumberFileWriter(const std::string& path);

  // One value a line, in decimal without a leading blank.
  void WriteValue(keno::Int32 value);
  void Commit();

 private:
  platform::TextFileWriter out_;
};

}  // namespace secret
