// The window, its board, its modes and the game flow: Load (which New Game
// runs again), the boxes, New Game, Clear Board, Done and closing.
#include "tictactoe/tictactoe_window.h"

#include "engine/main_window.h"
#include "engine/status.h"
#include "platform/app.h"
#include "platform/convert.h"
#include "tictactoe/board.h"
#include "tictactoe/state.h"

namespace tictactoe {

using platform::ControlKind;
using platform::FontSpec;

namespace {

constexpr char kTitle[] = "Tic Tac Toe";
constexpr char kCaptionStart[] = "Ostrel's Tic Tac Toe ";
constexpr double kNormalSize = 8.25;

FontSpec Bold(const char* name, double size) { return {name, size, true, false}; }

}  // namespace

// Adds the controls, wires their events and then stores pointers to those the game uses often. The
// handlers run their procedures through Handle, as Form_Load does with Load; a new handler needs
// the same, because a procedure that waits can leave by WindowClosed.
TicTacToeWindow::TicTacToeWindow() : platform::Form(std::string(kName)) {
  setCaption("Ostrel's Tic Tac Toe [Regular Mode]");
  setStyle(platform::FormStyle::FixedDialog);
  move(1230, 1950, 9390, 5775);
  setFont(Bold("MS Sans Serif", 8.25));
  setPicture(":/pictures/tictactoe.png");
  setIcon(":/pictures/tictactoe-icon.png");

  using C = platform::Control;
  auto frame = [&](const char* name, const char* caption, int x, int y, int w, int h) -> C& {
    C& f = addFrame(name, caption, x, y, w, h);
    f.setBackColor(platform::kButtonFace);  // the picture shows only around the frames
    return f;
  };

  C& board = frame("fraBoard", "Game Board", 120, 1080, 2175, 2295);
  for (int i = 0; i < 9; ++i) {
    // Three columns by i % 3 and three rows by i / 3: index 5 is column 2, row 1, at x 120 + 1440
    // = 1560 and y 240 + 720 = 960.
    C& square = add(ControlKind::CommandButton, "cmdBoard", 120 + 720 * (i % 3), 240 + 720 * (i / 3), 500, 500,
                    &board, i);
    square.onClick = [this, i] { Handle([&] { cmdBoard_Click(static_cast<Int16>(i)); }); };
    square.onKeyPress = [this](int& key) { Handle([&] { cmdBoard_KeyPress(key); }); };
    square.onMouseDown = [this, i](int button, int shift, int, int) {
      Handle([&] { cmdBoard_MouseDown(static_cast<Int16>(i), button, shift); });
    };
  }
  // Start and end points, two upright lines and then two level ones, laid in the gaps between
  // squares: the first column ends at 620 and the next begins at 840, with the line at 720.
  // cmdHideBoard_Click counts on indexes 0 to 3.
  const int lines[4][4] = {{720, 240, 720, 2160}, {1440, 240, 1440, 2160}, {2040, 840, 120, 840},
                           {2040, 1560, 120, 1560}};
  for (int i = 0; i < 4; ++i)
    addLine("linBoard", lines[i][0], lines[i][1], lines[i][2], lines[i][3], &board, i).setBorderWidth(5);

  C& display = frame("fraDisplay", "Display", 2400, 1320, 1095, 2055);
  addButton("cmdHideTurn", "&Hide -->", 360, 240, 615, 495, &display).onClick = [this] {
    Handle([&] { cmdHideTurn_Click(); });
  };
  C& difficulty = addBorderedLabel("lblDifficulty", "", 120, 960, 855, 255, &display);
  difficulty.setFont(Bold("Times New Roman", 8.25));
  addButton("cmdHideBoard", "H&ide <--", 120, 1440, 615, 495, &display).onClick = [this] {
    Handle([&] { cmdHideBoard_Click(); });
  };
  addTimer("tmrTicTacToe", 100, true).onTimer = [this] { Handle([&] { tmrTicTacToe_Timer(); }); };

  C& status = frame("fraStatus", "Game Status", 3600, 240, 1455, 3135);
  C& turn = addBorderedLabel("lblTurn", "X", 120, 240, 1215, 1695, &status);
  turn.setForeColor(platform::kWhite);
  turn.setBackColor(platform::kBlack);
  turn.setFont(Bold("Times New Roman", 72));
  turn.onMouseDown = [this](int button, int shift, int, int) { Handle([&] { lblTurn_MouseDown(button, shift); }); };
  addBorderedLabel("lblStatus", "Active turn", 120, 2040, 1215, 255, &status);
  C& delay = add(ControlKind::HScrollBar, "hsbDelay", 120, 2400, 1215, 255, &status);
  delay.setRange(0, 5000);
  delay.setChanges(25, 100);
  // Raises no change event, so the label and the wait interval do not follow yet; Load calls
  // hsbDelay_Change for that.
  delay.setValueWithoutClick(2500);
  delay.onChange = [this] { Handle([&] { hsbDelay_Change(); }); };
  delay.onScroll = delay.onChange;  // the label and the wait follow the drag
  addBorderedLabel("lblDelay", "", 120, 2760, 1215, 255, &status);

  C& stats = frame("fraStats", "Game Statistics", 5160, 240, 4095, 3135);
  addButton("cmdHideStats", "Hid&e <------ Statistics", 2760, 240, 1215, 495, &stats).onClick = [this] {
    Handle([&] { cmdHideStats_Click(); });
  };
  const FontSpec terminal = Bold("Terminal", 9);
  auto stat = [&](const char* name, int x, int y, const char* caption) -> C& {
    C& l = addBorderedLabel(name, caption, x, y, 1215, 495, &stats);
    l.setFont(terminal);
    return l;
  };
  stat("lbl_Game", 120, 240, "Game Number: ");
  stat("lblGame", 1440, 240, "").onMouseDown = [this](int button, int shift, int, int) {
    Handle([&] { lblGame_MouseDown(button, shift); });
  };
  stat("lbl_PlayerX", 120, 840, "Player X Wins:");
  stat("lblPlayerX", 1440, 840, "");
  // The caption starts empty on purpose of the first opening: InitializePercents writes 0% just
  // where it finds no text.
  stat("lblXPercent", 2760, 840, "");
  stat("lbl_PlayerO", 120, 1440, "Player O Wins:");
  stat("lblPlayerO", 1440, 1440, "");
  stat("lblOPercent", 2760, 1440, "");
  stat("lblTieGame", 120, 2040, "Tie Games:");
  stat("lblPlayerT", 1440, 2040, "");
  stat("lblTPercent", 2760, 2040, "");
  C& winner = addBorderedLabel("lblWinner", "", 120, 2640, 3855, 255, &stats);
  winner.setFont(terminal);
  winner.onClick = [this] { Handle([&] { lblWinner_Click(); }); };

  C& actions = frame("fraActions", "Game Actions", 120, 3480, 9135, 975);
  addButton("cmdNew", "&New Game", 120, 240, 1695, 615, &actions).onClick = [this] {
    Handle([&] { cmdNew_Click(); });
  };
  addButton("cmdClear", "&Clear Board", 1920, 240, 1695, 615, &actions).onClick = [this] {
    Handle([&] { cmdClear_Click(); });
  };
  C& computer = add(ControlKind::CheckBox, "chkComputer", 3720, 240, 1695, 255, &actions);
  computer.setCaption("En&able ");
  computer.onClick = [this] { Handle([&] { chkComputer_Click(); }); };
  addButton("cmdComputer", "Computer &Move", 3720, 600, 1695, 255, &actions).onClick = [this] {
    Handle([&] { cmdComputer_Click(); });
  };
  add(ControlKind::CheckBox, "chkSimulation", 5520, 240, 1695, 255, &actions).setCaption("&Enable");
  addButton("cmdSimulation", "Continuous &Play", 5520, 600, 1695, 255, &actions).onClick = [this] {
    Handle([&] { cmdSimulation_Click(); });
  };
  addButton("cmdDone", "&Done", 7320, 240, 1695, 615, &actions).onClick = [this] {
    Handle([&] { cmdDone_Click(); });
  };

  addButton("cmdChangeTurn", "Change Turn", 120, 4560, 4455, 255).onClick = [this] {
    Handle([&] { cmdChangeTurn_Click(); });
  };
  addButton("cmdBurnTurn", "Burn Turn", 4680, 4560, 4575, 255).onClick = [this] {
    Handle([&] { cmdBurnTurn_Click(); });
  };

  C& simulation = frame("fraSimulation", "Game Status", 120, 4920, 9135, 735);
  C& line = addBorderedLabel("lblSimulation", "", 120, 240, 7935, 375, &simulation);
  line.setForeColor(platform::kWhite);
  line.setBackColor(platform::kBlack);
  line.setFont(Bold("Times New Roman", 12));
  addButton("cmdHideStatus", "<-- Hide", 8160, 240, 855, 375, &simulation).onClick = [this] {
    Handle([&] { cmdHideStatus_Click(); });
  };

  // The lookups come last because the controls must exist by now. counts and shares keep the order
  // X, O, tie, on which CountOf and CalculatePercents rely.
  for (size_t i = 0; i < 9; ++i) bound_.squares[i] = &control("cmdBoard", static_cast<int>(i));
  bound_.turn = &control("lblTurn");
  bound_.simulation = &control("lblSimulation");
  bound_.continuous = &control("chkSimulation");
  bound_.computer = &control("chkComputer");
  bound_.status = &control("lblStatus");
  bound_.newGame = &control("cmdNew");
  bound_.burnTurn = &control("cmdBurnTurn");
  bound_.changeTurn = &control("cmdChangeTurn");
  bound_.game = &control("lblGame");
  bound_.counts = {&control("lblPlayerX"), &control("lblPlayerO"), &control("lblPlayerT")};
  bound_.shares = {&control("lblXPercent"), &control("lblOPercent"), &control("lblTPercent")};
  bound_.winner = &control("lblWinner");
}

// ---- Waits and the closed window ---------------------------------------------

void TicTacToeWindow::StillOpen() const {
  // loaded() alone would miss a window that was closed and opened again during a wait. Form_Load
  // raises opening_ each time, so a procedure from the earlier opening finds a different number
  // and ends here.
  if (!loaded() || opening_ != entered_) throw WindowClosed{};
}

void TicTacToeWindow::Wait() {
  // The interval is read at each wait, so a move of the delay bar takes effect from the next one.
  // The check comes after the delay, since the window may close while it runs.
  keno::RunSystemDelay(keno::SystemDelayInterval, keno::kFalse);
  StillOpen();
}

void TicTacToeWindow::Events() {
  platform::DoEvents();
  StillOpen();
}

void TicTacToeWindow::Box(const std::string& text, int style, const std::string& title) {
  platform::MsgBox(text, style, title);
  StillOpen();
}

void TicTacToeWindow::Progress(const std::string& text) {
  bound_.simulation->setCaption(text);
  Wait();
}

// ---- Board and marks ---------------------------------------------------------

platform::Control& TicTacToeWindow::Square(int index) const {
  // The test comes before the cast, which would turn -1 into a huge subscript. Button indexes run
  // from 0 to 8, one below the numbers shown to the user.
  if (index < 0 || index > 8) platform::Raise(platform::kSubscriptOutOfRange);
  return *bound_.squares[static_cast<size_t>(index)];
}

// A copy of the board at one moment, with no wait while it is read. It does not follow later
// moves, so it has to be taken again after any wait.
Board TicTacToeWindow::ReadBoard() const {
  Board board{};
  for (size_t i = 0; i < 9; ++i) board[i] = MarkOf(bound_.squares[i]->caption());
  return board;
}

Flag TicTacToeWindow::SquareEmpty(Int16 where) { return keno::ToFlag(Square(where).caption().empty()); }

Flag TicTacToeWindow::Occupied(Int16 where) { return keno::ToFlag(!Square(where).caption().empty()); }

std::string TicTacToeWindow::Player(Int16 where) { return Square(where).caption(); }

void TicTacToeWindow::SetSpace(Int16 index) {
  platform::Control& square = Square(index);
  // ActiveTurn waits before the caption is written. The turn label is not flipped and no win is
  // looked for; that is left to the caller.
  square.setCaption(ActiveTurn());
}

void TicTacToeWindow::ClearSpace(Int16 index) { Square(index).setCaption(""); }

std::string TicTacToeWindow::ActiveTurn() {
  // Copied before the wait, so the caller gets the turn as it stood then; the label may already
  // show another. cmdBoard_Click therefore reads the label itself just before it places a mark.
  const std::string turn = bound_.turn->caption();
  Wait();
  return turn;
}

std::string TicTacToeWindow::FlipTurn(const std::string& turn) {
  if (turn == "X") return "O";
  if (turn == "O") return "X";
  // An empty label, as left by an ending, comes here too. The caller gets "" after the box and may
  // write that back to the label.
  Box("Error: Invalid Turn", platform::kCritical, kTitle);
  return "";
}

std::string TicTacToeWindow::OppositeTurn() { return FlipTurn(ActiveTurn()); }

std::string TicTacToeWindow::RawString(const std::string& instring) {
  // substr(1) on an empty string would throw, so empty text is answered first.
  return instring.empty() ? "" : instring.substr(1);
}

// Str puts a blank where the sign of a number of zero or more would stand: 5 comes as " 5" and
// leaves as "5".
std::string TicTacToeWindow::RawValue(Int16 number) { return RawString(platform::Str(number)); }

Sqrz TicTacToeWindow::Squares() {
  Sqrz squares{};
  for (int k = 1; k <= 9; ++k) squares[k - 1] = &Square(k - 1);
  return squares;
}

std::string TicTacToeWindow::CheckWin(const Sqrz& squares) const {
  std::array<std::string, 9> captions;
  // A null pointer counts as an empty square. The pointers lead to live controls, so the captions
  // are those at the time of this call, not of the call to Squares.
  for (int k = 0; k < 9; ++k) captions[k] = squares[k] ? squares[k]->caption() : "";
  return Outcome(captions);
}

// ---- Opening and closing -----------------------------------------------------

void TicTacToeWindow::Form_Load() {
  // Each opening starts afresh; a procedure of the last one that still waits
  // sees the new number and stops.
  ++opening_;
  Mode.clear();
  KeepScores = keno::kFalse;
  ComputerMark.clear();
  PlayerMark.clear();
  GameResult = " ";
  Difficulty = 0;
  NearWins = {};
  PlaySystemTable = {};
  // Left set, computerMoving_ would refuse each click on the board and renewing_ each New Game in
  // the new opening.
  computerMoving_ = running_ = renewing_ = false;
  Handle([&] { Load(); });
}

// The order matters: hsbDelay_Change sets the interval before the first progress text waits,
// SetPlayer comes before InitializePlay puts PlayerMark on the turn label, and SetMode before
// InitializeBoard asks for the mode. Events run in the waits between the steps.
void TicTacToeWindow::Load() {
  show();
  hsbDelay_Change();
  SetComputer("O");
  SetPlayer("X");
  SetDifficulty(0);
  SetMode(kOnePlayer);
  ResetScores();
  InitializePercents();
  InitializeNearWins();
  InitializePlay();
  InitializeBoard();
}

void TicTacToeWindow::Form_QueryUnload(int& cancel, int) {
  cancel = 0;  // never refused
  bound_.continuous->setValueWithoutClick(platform::kUnchecked);
  hide();
  // MsgBox is called directly, not through Box, so that no StillOpen check can leave by
  // WindowClosed before the Keno window is shown.
  platform::MsgBox(
      "Thanks for playing Ostrel's Tic Tac Toe for Windows 95.\rNow it's time for Ostrel's Keno for Windows 95.",
      platform::kInformation, "Good game, but now for some keno...");
  keno::Keno().show();
}

void TicTacToeWindow::cmdDone_Click() { platform::Unload(*this); }

// ---- Modes ---------------------------------------------------------------------

void TicTacToeWindow::ShowGameMode() { setCaption(kCaptionStart + Mode); }

void TicTacToeWindow::SetMode(const std::string& whatmode) {
  // The boxes are set without click events throughout: chkComputer_Click itself calls SetMode, and
  // an event from here would start it again.
  platform::Control& computer = *bound_.computer;
  platform::Control& continuous = *bound_.continuous;
  Mode = whatmode;
  ShowGameMode();
  if (whatmode == kContinuous) {
    // Grayed is neither checked nor unchecked: the move code's tests for kChecked treat the
    // computer player as off, and chkComputer_Click does nothing for it.
    computer.setValueWithoutClick(platform::kGrayed);
    continuous.setValueWithoutClick(platform::kChecked);
  } else if (whatmode == kOnePlayer) {
    computer.setValueWithoutClick(platform::kChecked);
    continuous.setValueWithoutClick(platform::kUnchecked);
  } else if (whatmode == kTwoPlayers) {
    computer.setValueWithoutClick(platform::kUnchecked);
    continuous.setValueWithoutClick(platform::kUnchecked);
  } else if (whatmode != kDeathMode) {
    // kDeathMode skips this branch and keeps the check boxes as they are. Any other unknown text
    // becomes one player mode, complete before the box appears, since events may run while it is
    // open.
    Mode = kOnePlayer;
    ShowGameMode();
    computer.setValueWithoutClick(platform::kChecked);
    continuous.setValueWithoutClick(platform::kUnchecked);
    Box("Mode not valid, default mode set", platform::kCritical, kTitle);
  }
  Progress("Mode set to: " + Mode);
}

void TicTacToeWindow::SetPlayer(const std::string& whom) {
  PlayerMark = whom;
  Progress("Player set to: [" + whom + "]");
}

void TicTacToeWindow::SetComputer(const std::string& whom) {
  ComputerMark = whom;
  Progress("Computer set to: [" + whom + "]");
}

std::string TicTacToeWindow::GetOppositeTurn() {
  // Each comparison reads the turn anew and waits, so X costs one wait and O two. Unlike
  // OppositeTurn this shows no box for a label without a mark.
  if (ActiveTurn() == "X") return "O";
  if (ActiveTurn() == "O") return "X";
  return "invalid";
}

// ---- A game's start ------------------------------------------------------------

void TicTacToeWindow::InitializePlay() {
  // KeepScores protects a single Load: it is lowered here, after ResetScores has read it.
  KeepScores = keno::kFalse;
  ShowGameMode();
  bound_.turn->setCaption(PlayerMark);
  bound_.status->setCaption("Active turn");
  // New Game stays disabled until BoardEnding or ComputerEnding enables it.
  bound_.newGame->setEnabled(false);
  bound_.continuous->setEnabled(true);
  Progress("Play initialized");
}

void TicTacToeWindow::InitializeBoard() {
  EmptySquares();
  if (GetMode() != kContinuous) {
    bound_.burnTurn->setEnabled(true);
    bound_.changeTurn->setEnabled(true);
  }
  Progress("Play board initialized");
}

// Undoes LockBoard for the squares and the larger font of an ending, from 16.5 back to 8.25.
// Nothing waits inside the loop, so no move can land on a half cleared board.
void TicTacToeWindow::EmptySquares() {
  for (int i = 0; i < 9; ++i) {
    platform::Control& square = Square(i);
    square.setCaption("");
    square.setEnabled(true);
    FontSpec font = square.font();
    font.size = kNormalSize;
    square.setFont(font);
  }
}

void TicTacToeWindow::cmdNew_Click() {
  // A press while New Game runs would start Load inside Load: the inner one
  // ends KeepScores early and the outer one would then reset the level and
  // every statistic.
  if (renewing_) return;
  ScopedFlag scoped(*this, renewing_);
  KeepScores = keno::kTrue;
  Load();
  // Comes after Load, which leaves the number alone while KeepScores is set: game 3 becomes game 4
  // once the new board is ready.
  RaiseCount(*bound_.game);
}

// Resets the scores and the board without a single wait, unlike New Game, and leaves the mode, the
// level and both players' marks alone. The shares are written outright, because InitializePercents
// would skip captions that already hold text.
void TicTacToeWindow::cmdClear_Click() {
  control("lblGame").setCaption("1");
  bound_.simulation->setCaption("");
  for (const char* count : {"lblPlayerX", "lblPlayerO", "lblPlayerT"}) control(count).setCaption("0");
  for (const char* share : {"lblXPercent", "lblOPercent", "lblTPercent"}) control(share).setCaption("0%");
  control("lblWinner").setCaption("NONE");
  KeepScores = keno::kFalse;
  ShowGameMode();
  bound_.turn->setCaption("X");
  control("lblStatus").setCaption("Active turn");
  control("cmdNew").setEnabled(false);
  EmptySquares();
  control("cmdBurnTurn").setEnabled(true);
  control("cmdChangeTurn").setEnabled(true);
}

void TicTacToeWindow::chkComputer_Click() {
  const int value = bound_.computer->value();
  if (value == platform::kChecked) {
    SetMode(kOnePlayer);
    // The computer takes the mark that is not to move, so the user has the next move: with X on
    // the label it becomes O.
    SetComputer(GetOppositeTurn());
    ShowGameMode();
  } else if (value == platform::kUnchecked) {
    SetMode(kTwoPlayers);
    SetComputer("O");
    ShowGameMode();
  }
}

}  // namespace tictactoe
