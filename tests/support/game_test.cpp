/*
 * Brings a game to a known state for a test and reads the result back as plain lists of numbers.
 * The start-up runs first; after it the helpers write straight into the engine's global variables
 * and the main window's controls, without going through a draw or a player's clicks. The readers
 * turn the engine's arrays, the grid's boxes and the status texts into vectors that a test can
 * compare whole.
 */
#include "tests/support/game_test.h"

#include <QCoreApplication>
#include <QTimer>

#include "engine/status.h"
#include "window/main_window.h"
#include "window/winning_grid_window.h"

namespace testing_support {

bool GameTest::StartQuickly() {
  if (!StartKeno()) return false;
  // Set only after the start-up has run, so the start-up itself still uses its own intervals.
  keno::DefaultDelayInterval = keno::FastDelayInterval = keno::SystemDelayInterval = 2;
  statusTexts.clear();
  windowStatusTexts.clear();
  boxes.clear();
  return true;
}

platform::Control& GameTest::KenoControl(std::string_view name) { return platform::TheForm<window::KenoWindow>().control(name); }

void GameTest::Select(std::string_view option) { KenoControl(option).setValue(-1); }

void GameTest::SkipResultsWindow() {
  platform::Control& timer = KenoControl("tmrSimulation");
  // The interval must be 0 before the timer is enabled, so that it has nothing to tick on.
  timer.setInterval(0);
  timer.setEnabled(true);
}

void GameTest::GivePlayerNumbers(const std::vector<keno::Int16>& numbers) {
  keno::NumberOfSpots = static_cast<keno::Int16>(numbers.size());
  keno::InitializePlayerNumbers();
  // The engine's array counts from 1, the vector from 0.
  for (size_t i = 0; i < numbers.size(); ++i) keno::PlayerNumbers(static_cast<int>(i) + 1) = numbers[i];
  keno::PlayerNumbersValid = keno::kTrue;
}

void GameTest::GiveWinningNumbers(const std::vector<keno::Int16>& numbers) {
  keno::InitializeWinningNumbers();
  // Clears the marks of an earlier draw first; otherwise its cells would stay marked beside the
  // new ones.
  keno::ResetWinningAvailability();
  for (size_t i = 0; i < numbers.size(); ++i) {
    keno::WinningNumbers(static_cast<int>(i) + 1) = numbers[i];
    keno::WinningNumberAvailable(numbers[i]) = keno::kFalse;
  }
  keno::WinningNumbersValid = keno::kTrue;
}

std::vector<keno::Int16> GameTest::Elements(const keno::NumberArray& array) {
  std::vector<keno::Int16> out;
  for (int i = array.LBound(); i <= array.UBound(); ++i) out.push_back(array(i));
  return out;
}

std::vector<keno::Int16> GameTest::DrawnCells() {
  std::vector<keno::Int16> out;
  for (keno::Int16 n = 1; n <= 80; ++n)
    if (keno::WinningNumberAvailable(n) == keno::kFalse) out.push_back(n);
  return out;
}

std::vector<keno::Int16> GameTest::GridBoxes(int value) {
  std::vector<keno::Int16> out;
  platform::Form& grid = platform::TheForm<window::WinningGridWindow>();
  // The boxes are indexed from 0: number 1 is box 0 and number 80 is box 79.
  for (keno::Int16 n = 1; n <= 80; ++n)
    if (grid.control("chkWinningGrid", n - 1).value() == value) out.push_back(n);
  return out;
}

std::vector<keno::Int16> GameTest::PileNumbers(const std::string& line) {
  std::vector<keno::Int16> out;
  // A number counts only when a blank ends it: "3 17 22 " gives 3, 17 and 22, but "3 17" gives
  // just 3. Two blanks in a row would make stoi throw on the empty piece.
  for (size_t at = 0, end; (end = line.find(' ', at)) != std::string::npos; at = end + 1)
    out.push_back(static_cast<keno::Int16>(std::stoi(line.substr(at, end - at))));
  return out;
}

void GameTest::Post(std::function<void()> handler) {
  QTimer::singleShot(0, qApp, [handler = std::move(handler)] { platform::Dispatch(handler); });
}

}  // namespace testing_support
