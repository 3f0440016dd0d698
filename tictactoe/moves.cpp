// Moves by click, by digit key and by the computer; the end of a game; the
// turn buttons and the cheat gestures.
#include "platform/app.h"
#include "platform/convert.h"
#include "tictactoe/tictactoe_window.h"

namespace tictactoe {

namespace {

constexpr char kTitle[] = "Tic Tac Toe";
constexpr double kLargeSize = 16.5;

bool IsMark(const std::string& s) { return s == "X" || s == "O"; }

}  // namespace

// Besides stopping clicks, the disabled squares mark the game as over: cmdBoard_Click and
// ComputerMoveSteps look at Square(0).enabled() for that. EmptySquares enables them again.
void TicTacToeWindow::LockBoard() {
  for (int i = 0; i < 9; ++i) Square(i).setEnabled(false);
  bound_.burnTurn->setEnabled(false);
  bound_.changeTurn->setEnabled(false);
}

void TicTacToeWindow::EnlargeMarks(const std::string& mark) {
  for (int i = 0; i < 9; ++i) {
    platform::Control& square = Square(i);
    if (square.caption() != mark) continue;
    platform::FontSpec font = square.font();
    font.size = kLargeSize;
    square.setFont(font);
  }
}

void TicTacToeWindow::EnlargeAllMarks() {
  for (int i = 0; i < 9; ++i) {
    platform::Control& square = Square(i);
    platform::FontSpec font = square.font();
    font.size = kLargeSize;
    square.setFont(font);
  }
}

// ActiveTurn, Wait, Events and Box let other events run, and leave by WindowClosed when this
// opening of the window is gone. What was read before one of them may be stale after it, so the
// label, the square and the check boxes are read again between the steps.
void TicTacToeWindow::cmdBoard_Click(Int16 index) {
  platform::Control& square = Square(index);
  platform::Control& continuous = *bound_.continuous;
  platform::Control& turnLabel = *bound_.turn;
  const bool continuousOn = continuous.value() == platform::kChecked;
  const std::string turn = ActiveTurn();
  const bool computerOn = bound_.computer->value() == platform::kChecked;

  // While the computer is to move, or searches, the board is its own.
  if (computerMoving_ || (!continuousOn && turn == ComputerMark && computerOn)) {
    bound_.simulation->setCaption("Computer is picking, please wait...");
    Wait();
    return;
  }

  bool placed = false;
  if (square.caption().empty()) {
    Events();
    // The game may have moved on during that pass: a move places its mark
    // only while a mark is to move and its square is still empty.
    const std::string mark = turnLabel.caption();
    if (!IsMark(mark)) return;
    if (square.caption().empty()) {
      square.setCaption(mark);
      turnLabel.setCaption(FlipTurn(mark));
      const std::string result = CheckWin(Squares());
      Events();
      // Another move may have ended the game during that pass: one ending.
      if (!Square(0).enabled()) return;
      // GameResult holds X or O for a win, * for a tie, - while the game goes on and + for a
      // refused square. In continuous play the click stops after this line, with no ending and no
      // computer reply.
      GameResult = result;
      if (continuous.value() == platform::kChecked) return;
      if (result != "-") BoardEnding(result);
      placed = true;
    }
  }
  if (!placed) {
    GameResult = "+";
    if (continuous.value() == platform::kChecked) return;
    Events();
    Box("Sorry, this square is already selected", platform::kCritical, kTitle);
  }
  // ActiveTurn stands first because it waits: the two check boxes are then read as they are after
  // the wait. After an ending the turn label is empty, which matches neither X nor O, so no reply
  // starts.
  if (ActiveTurn() == ComputerMark && bound_.continuous->value() != platform::kChecked &&
      bound_.computer->value() == platform::kChecked)
    Computer_Player();
}

void TicTacToeWindow::BoardEnding(const std::string& result) {
  const bool computerOn = bound_.computer->value() == platform::kChecked;
  if (result == "*") {
    EnlargeAllMarks();
    setCaption(computerOn ? "Tie game: between computer [" + ComputerMark + "] and player [" + PlayerMark + "]"
                          : "Tie game: no winner");
    bound_.turn->setCaption("");
    bound_.status->setCaption("Game Over");
    RaiseCount(CountOf(result));
  } else if (IsMark(result)) {
    if (computerOn) {
      if (ComputerMark == result) {
        EnlargeMarks(ComputerMark);
        setCaption("Computer [" + result + "] wins");
      } else {
        EnlargeMarks(PlayerMark);
        setCaption("Player [" + PlayerMark + "] wins");
      }
    } else {
      EnlargeMarks(result);
      setCaption("Player " + result + " wins");
    }
    bound_.turn->setCaption("");
    bound_.status->setCaption("Game Over");
    // The count follows the letter, not who played it: after a turn change the computer may be X,
    // and its win then counts for X.
    RaiseCount(CountOf(result));
  } else {
    Box("Undefined function return value", platform::kCritical, kTitle);
    return;
  }
  // Has to follow RaiseCount, since it reads the counts back from their captions; the other order
  // would show shares without the game just ended.
  CalculatePercents();
  LockBoard();
  platform::Control& newGame = control("cmdNew");
  newGame.setEnabled(true);
  if (visible()) newGame.setFocus();
}

void TicTacToeWindow::ComputerEnding(const std::string& result) {
  auto over = [&](const std::string& caption, platform::Control& count) {
    setCaption(caption);
    bound_.turn->setCaption("");
    bound_.status->setCaption("Game Over");
    RaiseCount(count);
    CalculatePercents();
  };
  // Any result but X and O gives the tie count here, even an undefined one; the reference is used
  // just in the branches that know the result.
  platform::Control& winCount = CountOf(result);
  if (result == "*") {
    over("Tie game: between computer [" + ComputerMark + "] and player [" + PlayerMark + "]", CountOf(result));
    EnlargeAllMarks();
  } else if (result == PlayerMark) {
    over("Player [" + PlayerMark + "] wins", winCount);
    EnlargeMarks(PlayerMark);
  } else if (result == ComputerMark) {
    over("Computer [" + ComputerMark + "] wins", winCount);
    EnlargeMarks(ComputerMark);
  } else {
    Box("Undefined function return value", platform::kCritical, kTitle);
    return;
  }
  LockBoard();
  platform::Control& newGame = control("cmdNew");
  newGame.setEnabled(true);
  if (visible()) newGame.setFocus();
}

void TicTacToeWindow::Computer_Player() {
  if (computerMoving_) return;  // one computer move at a time
  ScopedFlag scoped(*this, computerMoving_);
  // Level 0 and below take the fair search, higher levels the good one. Both wait while they
  // search, so the square and the turn are looked at again below before a mark is placed.
  const Int16 i = Difficulty <= 0 ? FindFairMoveAttack() : FindGoodMoveAttack();
  if (i == -1) return;
  platform::Control& continuous = *bound_.continuous;
  continuous.setEnabled(false);
  platform::Control& square = Square(i);
  if (!square.caption().empty()) {
    GameResult = "+";
    Events();
    Box("Sorry, this square is already selected", platform::kCritical, kTitle);
  } else {
    // A game that ended during the search gets no further mark.
    platform::Control& turnLabel = *bound_.turn;
    // The label decides the mark, not ComputerMark, so the computer plays for whichever side is to
    // move.
    const std::string mark = turnLabel.caption();
    if (IsMark(mark)) {
      square.setCaption(mark);
      turnLabel.setCaption(FlipTurn(mark));
      const std::string result = CheckWin(Squares());
      GameResult = result;
      if (result != "-") ComputerEnding(result);
    }
  }
  continuous.setEnabled(true);
}

void TicTacToeWindow::ComputerMoveSteps() {
  platform::Control& computer = *bound_.computer;
  if (computer.value() != platform::kChecked) {
    Box("Must enable computer player first", platform::kCritical, kTitle);
    return;
  }
  // Has to come before the controls are touched: a second call would otherwise enable them again
  // while the first move is still searching.
  if (computerMoving_) return;
  platform::Control& continuous = *bound_.continuous;
  platform::Control& run = control("cmdSimulation");
  platform::Control& move = control("cmdComputer");
  const int remembered = continuous.value();
  continuous.setValueWithoutClick(platform::kUnchecked);
  for (platform::Control* c : {&continuous, &run, &computer, &move}) c->setEnabled(false);
  if (Square(0).enabled()) Computer_Player();
  else Box("Please start a new game, this game is over", platform::kCritical, kTitle);
  continuous.setEnabled(true);
  run.setEnabled(true);
  continuous.setValueWithoutClick(remembered);
  computer.setEnabled(true);
  move.setEnabled(true);
}

void TicTacToeWindow::cmdComputer_Click() { ComputerMoveSteps(); }

void TicTacToeWindow::cmdChangeTurn_Click() {
  // The player gets the flipped turn: from X the label goes to O, PlayerMark becomes O and
  // ComputerMark X. The label is written first because the next two lines read it back.
  bound_.turn->setCaption(FlipTurn(ActiveTurn()));
  PlayerMark = ActiveTurn();
  ComputerMark = OppositeTurn();
}

void TicTacToeWindow::cmdBurnTurn_Click() {
  if (computerMoving_) return;  // it would nest a computer move in the running one
  bound_.turn->setCaption(FlipTurn(ActiveTurn()));
  // Here the flipped turn goes to the computer instead: from X, ComputerMark becomes O and
  // PlayerMark X, and the computer then moves at once.
  ComputerMark = ActiveTurn();
  PlayerMark = OppositeTurn();
  ComputerMoveSteps();
}

void TicTacToeWindow::cmdBoard_KeyPress(int& keyAscii) {
  if (keyAscii < '1' || keyAscii > '9') return;
  // The digit picks the square, not the focus: 1 gives index 0, 5 the centre at index 4, 9 the
  // last at index 8.
  const Int16 index = static_cast<Int16>(keyAscii - '1');
  platform::Control& square = Square(index);
  // A hidden or locked square cannot take the focus; the move is still tried.
  if (visible() && square.visible() && square.enabled()) square.setFocus();
  cmdBoard_Click(index);
}

void TicTacToeWindow::cmdBoard_MouseDown(Int16 index, int button, int shift) {
  if (!(shift & 1) || !(button & 2)) return;
  Square(index).setCaption("");
  // Squares are numbered from 1 for the user: index 4 is shown as [5]. Each text waits once, so
  // this one can be read before the next replaces it.
  UpdateSimulationStatus("Board space [" + RawValue(static_cast<Int16>(index + 1)) + "] cleared");
  UpdateSimulationStatus("Cheater");
}

void TicTacToeWindow::lblTurn_MouseDown(int button, int shift) {
  if (!(shift & 1) || !(button & 2)) return;
  cmdChangeTurn_Click();
  UpdateSimulationStatus("Cheater");
}

}  // namespace tictactoe
