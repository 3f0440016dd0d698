#pragma once
// A started game with short waits, and the helpers the game's tests share:
// giving the player and winning numbers, choosing options, and posting an
// event so that it arrives inside the next wait of a running game.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/game_state.h"
#include "tests/support/keno_test.h"

namespace testing_support {

class GameTest : public KenoTest {
 protected:
  // Runs the whole start-up, then shortens every wait to 2 passes and forgets
  // what the start-up showed. False if the program ended.
  bool StartQuickly();

  platform::Control& KenoControl(std::string_view name);
  // Selects an option button of the main window.
  void Select(std::string_view option);
  // The simulation timer reads as running but never ticks: no results window.
  void SkipResultsWindow();

  // Valid player numbers, as many spots as numbers.
  void GivePlayerNumbers(const std::vector<keno::Int16>& numbers);
  // Valid winning numbers, marked drawn in the availability table.
  void GiveWinningNumbers(const std::vector<keno::Int16>& numbers);

  static std::vector<keno::Int16> Elements(const keno::NumberArray& array);
  // The numbers whose cell of WinningNumberAvailable is false.
  static std::vector<keno::Int16> DrawnCells();
  // The numbers whose grid box holds the value.
  static std::vector<keno::Int16> GridBoxes(int value);

  // The numbers of a status line on which numbers pile up ("3 17 22 ").
  static std::vector<keno::Int16> PileNumbers(const std::string& line);

  // Posts a handler that runs through the event dispatch at the next pass of
  // the message loop.
  static void Post(std::function<void()> handler);
};

}  // namespace testing_support
