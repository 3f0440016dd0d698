// The panel's Save and Load buttons for the player and winning number files.
// A load commits nothing until the whole file has been read and checked; a
// save that fails stops, is reported, and leaves the old file whole.
#include <vector>

#include "engine/errors.h"
#include "engine/game.h"
#include "engine/game_lock.h"
#include "engine/game_state.h"
#include "platform/convert.h"
#include "platform/error.h"
#include "secret/number_files.h"
#include "secret/secret_panel.h"

namespace secret {

using namespace keno;

namespace {

// Reads a whole number file of the working folder into `file`; returns the
// run-time error that stopped it, 0 when it was read and checked.
template <class File>
int ReadWhole(const char* name, File& file, int (*read)(platform::TextFileReader&, File&, const BeforeNumber&),
              const BeforeNumber& beforeNumber) {
  try {
    platform::TextFileReader in = OpenNumberFile(NumberFilePath(name));
    const int error = read(in, file, beforeNumber);
    in.Close();
    return error;
  } catch (const platform::RuntimeError& e) {
    return e.number();
  }
}

}  // namespace

void SecretPanel::ErrorHandler() {
  if (ErrorNumber == platform::kFileNotFound) {
    Write("Error # 53, File not found");
    return;
  }
  Write("Untrapped Error #" + platform::Str(ErrorNumber) + ", " + platform::ErrorDescription(ErrorNumber));
}

// Only the number is recorded: the panel reports the failure itself.
void SecretPanel::FileFailed(int error) {
  ErrorNumber = static_cast<Int16>(error);
  ErrorHandler();
}

void SecretPanel::cmdSave_Click() {
  if (!IsTrue(WinningNumbersValid)) {
    Write("Cannot save winning numbers, none picked");
    return;
  }
  try {
    Write("Opening winning numbers file");
    NumberFileWriter out(NumberFilePath(kWinningFileName));
    for (int i = 1; i <= 20; ++i) {
      Write("Writing winning number:" + platform::Str(i));
      out.WriteValue(WinningNumbers(i));
    }
    Write("Closing winning numbers file");
    out.Commit();
  } catch (const platform::RuntimeError& e) {
    FileFailed(e.number());
  }
}

void SecretPanel::cmdSaveP_Click() {
  // A count past the end of the numbers is no set that could be read back.
  if (!IsTrue(PlayerNumbersUsable())) {
    Write("Cannot save player numbers, none picked");
    return;
  }
  // Taken before the first report: its wait lets other events change them.
  const Int32 money = PlayerMoney;
  const Int16 spots = NumberOfSpots;
  std::vector<Int16> numbers;
  for (int i = PlayerNumbers.LBound(); i <= PlayerNumbers.UBound(); ++i) numbers.push_back(PlayerNumbers(i));
  try {
    Report("Opening player numbers file");
    NumberFileWriter out(NumberFilePath(kPlayerFileName));
    out.WriteValue(money);
    out.WriteValue(spots);
    for (std::size_t i = 0; i < numbers.size(); ++i) {
      Report("Writing player number: " + TrimNumber(platform::Str(static_cast<Int32>(i + 1))));
      out.WriteValue(numbers[i]);
    }
    Report("Closing player numbers file");
    out.Commit();
  } catch (const platform::RuntimeError& e) {
    FileFailed(e.number());
  }
}

// Numbers replaced under a running draw or evaluation would mix two sets.
void SecretPanel::cmdLoad_Click() {
  if (IsTrue(GameInProgress())) {
    Write("Cannot load winning numbers, system busy");
    return;
  }
  Write("Opening winning numbers file");
  WinningFile file{};
  const int error = ReadWhole(kWinningFileName, file, ReadWinningFile,
                              [this](int i) { Write("Reading winning number:" + platform::Str(i)); });
  if (error != 0) {
    FileFailed(error);
    return;
  }
  Write("Closing winning numbers file");
  InitializeWinningNumbers();
  for (int i = 1; i <= 20; ++i) WinningNumbers(i) = file[static_cast<std::size_t>(i - 1)];
  WinningNumbersValid = kTrue;
  MatchNumbers();
}

void SecretPanel::cmdLoadP_Click() {
  if (IsTrue(GameInProgress())) {
    Write("Cannot load player numbers, system busy");
    return;
  }
  Write("Opening player numbers file");
  PlayerFile file;
  const int error = ReadWhole(kPlayerFileName, file, ReadPlayerFile,
                              [this](int i) { Write("Reading player number:" + platform::Str(i)); });
  if (error != 0) {
    FileFailed(error);
    return;
  }
  Write("Closing player numbers file");
  PlayerMoney = file.money;
  NumberOfSpots = static_cast<Int16>(file.numbers.size());
  PlayerNumbers.ReDim(1, NumberOfSpots);
  for (int i = 1; i <= NumberOfSpots; ++i) PlayerNumbers(i) = file.numbers[static_cast<std::size_t>(i - 1)];
  PlayerNumbersValid = kTrue;
}

}  // namespace secret
