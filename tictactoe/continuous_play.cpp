// Continuous play: the window plays against itself game after game while
// its continuous box stays checked, "X" with the strategic chooser and "O"
// at random, reseeded from the window's own timer.
#include <cstdint>
#include <limits>
#include <string>

#include "platform/app.h"
#include "platform/convert.h"
#include "platform/random.h"
#include "tictactoe/state.h"
#include "tictactoe/tictactoe_window.h"

namespace tictactoe {

void TicTacToeWindow::tmrTicTacToe_Timer() {
  const std::int64_t next = std::int64_t{ElapsedTime} + control("tmrTicTacToe").interval();
  ElapsedTime = next < std::numeric_limits<Int32>::max() ? static_cast<Int32>(next) : -2147483647;
}

void TicTacToeWindow::SimPrep() {
  for (const char* name : {"chkComputer", "cmdComputer", "cmdBurnTurn", "cmdChangeTurn"})
    control(name).setEnabled(false);
  bound_.computer->setValueWithoutClick(platform::kUnchecked);
  Mode = kContinuous;
  platform::Randomize(ElapsedTime);
  bound_.simulation->setCaption("Simulation running");
  Wait();
  ShowGameMode();
  bound_.turn->setCaption("X");
  bound_.status->setCaption("Active turn");
  bound_.newGame->setEnabled(false);
  EmptySquares();
}

void TicTacToeWindow::NewGame() {
  InitializePlay();
  InitializeBoard();
  NextGame();
}

void TicTacToeWindow::cmdSimulation_Click() {
  platform::Control& continuous = *bound_.continuous;
  if (continuous.value() != platform::kChecked) {
    Box("Sorry, you must enable continuous play first", platform::kCritical, "Tic Tac Toe: [Continuous Play Mode]");
    return;
  }
  // One piece of computer play at a time: a second run would nest inside
  // this one without bound.
  if (running_ || computerMoving_) return;
  ScopedFlag scoped(*this, running_);
  platform::Control& computer = control("chkComputer");
  platform::Control& status = control("lblSimulation");
  const int remembered = computer.value();
  SimPrep();
  Int32 n = 1;  // 32 bits: with the bar at 0 a run passes 32767 games in minutes
  GameResult = "-";
  auto anyEmpty = [this] {
    for (Int16 i = 0; i < 9; ++i)
      if (SquareEmpty(i) == keno::kTrue) return true;
    return false;
  };
  auto going = [this] { return GameResult == "-" || GameResult == "+"; };
  while (continuous.value() == platform::kChecked && going()) {
    // A full board with the game still going (the user's clicks filled it)
    // has no move left for either mark.
    if (!anyEmpty()) break;
    Int16 i = 0;
    if (ActiveTurn() == "X") {
      i = FindGoodMoveAttack();
      if (i == -1) break;
    } else {
      i = FindDumbMove();
    }
    // A user's click during those waits may have ended the game: it stays
    // ended and is scored below.
    if (going()) cmdBoard_Click(i);
    Events();
    const std::string result = GameResult;
    platform::Control* count = nullptr;
    if (result == "*") {
      status.setCaption("Game # " + std::to_string(n) + ", Tie");
      count = &CountOf(result);
    } else if (result == "X" || result == "O") {
      status.setCaption("Game # " + std::to_string(n) + ", " + result + " wins");
      count = &CountOf(result);
    } else if (result == "+") {
      status.setCaption("Spot taken, trying another in round: " + platform::Str(n));
      Wait();
    } else if (result != "-") {
      status.setCaption("Unexpected simulation error: simulation aborted");
      Wait();
    }
    if (count) {
      RaiseCount(*count);
      LockBoard();
      if (result == "*") EnlargeAllMarks();
      else EnlargeMarks(result);
      Wait();
      platform::Randomize(ElapsedTime);
      CalculatePercents();
      if (n < std::numeric_limits<Int32>::max()) ++n;
      NewGame();
      GameResult = "-";
    }
    Events();
    Events();
  }
  control("cmdComputer").setEnabled(true);
  computer.setEnabled(true);
  computer.setValueWithoutClick(remembered);
  SetMode(kOnePlayer);
  InitializeBoard();
  ClearSimulationStatus();
  InitializePlay();
}

}  // namespace tictactoe
