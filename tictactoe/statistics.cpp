// The statistics kept in label captions, the game status line, the delay
// bar and the hide buttons.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

#include "engine/status.h"
#include "platform/app.h"
#include "platform/convert.h"
#include "tictactoe/tictactoe_window.h"

namespace tictactoe {

namespace {

// A count as a caption holds it: the leading number, 0 for none. Captions
// are the user's to see, not to trust: any text reads as some count.
std::int64_t Count(const std::string& text) {
  const double v = platform::Val(text);
  // NaN would pass through clamp and has no integer value, so it is caught before the cast. The
  // limits fit 64 bits and are exact in a double; "12 wins" reads as 12, empty text as 0.
  if (!std::isfinite(v)) return 0;
  return static_cast<std::int64_t>(std::clamp(std::trunc(v), -1e15, 1e15));
}

// The share of c in g games, truncated, the division first (29 of 100 is
// 28%); kept within 16 bits however the counts stand.
std::string Share(std::int64_t c, std::int64_t g) {
  // g must not be 0; CalculatePercents returns before that. 1 of 3 gives 33%, and 1000 of 1 would
  // be 100000 but is held at 32767%.
  const double p = std::trunc(static_cast<double>(c) / static_cast<double>(g) * 100);
  const double limited = std::clamp(p, double{std::numeric_limits<Int16>::min()},
                                    double{std::numeric_limits<Int16>::max()});
  return std::to_string(static_cast<int>(limited)) + "%";
}

// Compares X with O first, then the better one with the ties: counts 3, 1, 3 give a tie of X and
// CATS, while 3, 1, 4 put CATS first and X second. The last line has X and O equal.
const char* Summary(std::int64_t x, std::int64_t o, std::int64_t t) {
  if (x > o) return x > t ? "Winner: X" : x == t ? "Tie between: X and CATS" : "Winner: CATS, Second: X";
  if (o > x) return o > t ? "Winner: O" : o == t ? "Tie between: O and CATS" : "Winner: CATS, Second: O";
  return o > t ? "Tie between: X and O" : o == t ? "Three way tie" : "Winner: CATS, Second: X and O";
}

}  // namespace

void TicTacToeWindow::RaiseCount(platform::Control& count) {
  count.setCaption(std::to_string(Count(count.caption()) + 1));
}

platform::Control& TicTacToeWindow::CountOf(const std::string& result) const {
  return *bound_.counts[result == "X" ? 0 : result == "O" ? 1 : 2];
}

void TicTacToeWindow::ResetScores() {
  std::string text = "Scores not reset";
  // New Game sets KeepScores before Load, so its pass leaves the scores alone. InitializePlay
  // lowers the flag later in the same Load, so this has to run first.
  if (KeepScores == keno::kFalse) {
    control("lblGame").setCaption("1");
    for (const char* count : {"lblPlayerX", "lblPlayerO", "lblPlayerT"}) control(count).setCaption("0");
    text = "Scores reset";
  }
  if (DebugMode() == keno::kTrue) Progress(text);
}

void TicTacToeWindow::InitializePercents() {
  // Fills empty captions only, so the shares and the winner of earlier games survive a New Game.
  for (const char* share : {"lblXPercent", "lblOPercent", "lblTPercent"})
    if (control(share).caption().empty()) control(share).setCaption("0%");
  if (control("lblWinner").caption().empty()) control("lblWinner").setCaption("NONE");
  if (DebugMode() == keno::kTrue) Progress("Percentages initialized");
}

void TicTacToeWindow::CalculatePercents() {
  // The divisor is the game number, which includes the game just ended: a win for X in game 1
  // gives 1 of 1, 100%. At 0 the old shares stay.
  const std::int64_t games = Count(bound_.game->caption());
  if (games == 0) return;
  const std::int64_t x = Count(bound_.counts[0]->caption());
  const std::int64_t o = Count(bound_.counts[1]->caption());
  const std::int64_t t = Count(bound_.counts[2]->caption());
  bound_.shares[0]->setCaption(Share(x, games));
  bound_.shares[1]->setCaption(Share(o, games));
  bound_.shares[2]->setCaption(Share(t, games));
  bound_.winner->setCaption(Summary(x, o, t));
}

void TicTacToeWindow::NextGame() {
  RaiseCount(*bound_.game);
  if (DebugMode() == keno::kTrue) Progress("Incrementing game");
}

void TicTacToeWindow::UpdateSimulationStatus(const std::string& status) { Progress(status); }

void TicTacToeWindow::ClearSimulationStatus() { bound_.simulation->setCaption(""); }

void TicTacToeWindow::hsbDelay_Change() {
  const int value = control("hsbDelay").value();
  // Load calls this before its first wait, so that wait already has the bar's interval. The bar's
  // range of 0 to 5000 fits 16 bits.
  keno::SystemDelayInterval = static_cast<Int16>(value);
  control("lblDelay").setCaption("Delay: " + RawValue(static_cast<Int16>(value)));
}

void TicTacToeWindow::lblWinner_Click() {
  Box(control("lblWinner").caption(), platform::kExclamation, "Ostrel's Tic Tac Toe ");
}

namespace {

void Toggle(platform::Control& c) { c.setVisible(!c.visible()); }

}  // namespace

void TicTacToeWindow::cmdHideStatus_Click() { Toggle(*bound_.simulation); }

void TicTacToeWindow::cmdHideTurn_Click() {
  for (const char* name : {"lblTurn", "lblStatus", "lblDelay", "hsbDelay"}) Toggle(control(name));
}

void TicTacToeWindow::cmdHideBoard_Click() {
  for (int i = 0; i < 9; ++i) Toggle(Square(i));
  for (int i = 0; i < 4; ++i) Toggle(control("linBoard", i));
}

void TicTacToeWindow::cmdHideStats_Click() {
  for (int i = 0; i < controlCount(); ++i) {
    platform::Control& c = controlAt(i);
    if (c.kind() != platform::ControlKind::Label) continue;
    const std::string& n = c.name();
    // These five lie outside the statistics frame. The loop covers the labels of the whole window,
    // so a label added elsewhere has to join the list or this button will toggle it too.
    if (n == "lblDelay" || n == "lblStatus" || n == "lblSimulation" || n == "lblTurn" || n == "lblDifficulty")
      continue;
    Toggle(c);
  }
}

}  // namespace tictactoe
