// The computer player: no look-ahead, a walk over the fixed pair table with
// one of three pair tests, then the square weights. Every step shows its
// text and waits, so the user watches it think; no random number enters.
#include <algorithm>

#include "platform/app.h"
#include "platform/convert.h"
#include "platform/random.h"
#include "tictactoe/board.h"
#include "tictactoe/tictactoe_window.h"

namespace tictactoe {

namespace {

constexpr char kTitle[] = "Tic Tac Toe";

}  // namespace

// ---- The level -------------------------------------------------------------------

void TicTacToeWindow::SetDifficulty(Int16 level) {
  // While scores are being kept the level is frozen, so a call then changes neither the member nor
  // the label.
  if (KeepScores == keno::kFalse) {
    Difficulty = level;
    control("lblDifficulty").setCaption("CIQ:" + platform::Str(level));
  }
  if (DebugMode() == keno::kTrue && KeepScores == keno::kFalse)
    Progress("Difficulty set to: [" + RawValue(level) + "]");
}

// Steps the level by one within 0 to 3 and wraps at both ends: from 3 the first combination goes
// to 0 and says "down", from 0 the second goes to 3 and says "up". If both shift bits are set, the
// first branch decides.
void TicTacToeWindow::lblGame_MouseDown(int button, int shift) {
  const bool right = (button & 2) != 0;
  Int16 level = 0;
  const char* word = "up";
  if ((shift & 1) && right) {
    if (Difficulty < 3) level = static_cast<Int16>(GetDifficulty() + 1);
    else level = 0, word = "down";
  } else if ((shift & 2) && right) {
    if (Difficulty > 0) level = static_cast<Int16>(GetDifficulty() - 1), word = "down";
    else level = 3;
  } else {
    Box("No secrets here unless you like macros", platform::kCritical, "Tic Tac Toe?");
    return;
  }
  SetDifficulty(level);
  // The level is read back instead of using the local value, because SetDifficulty may have left
  // it unchanged.
  UpdateSimulationStatus(std::string("Difficulty ") + word + " to: [" + RawValue(GetDifficulty()) + "]");
  UpdateSimulationStatus("Cheater");
}

// ---- The pair table ----------------------------------------------------------------

void TicTacToeWindow::InitializeNearWins() {
  // The searches read this member and not the constant, so it must be filled before the first of
  // them runs.
  NearWins = kNearWins;
  if (DebugMode() == keno::kTrue) Progress("Linear play system initialized");
}

Int16 TicTacToeWindow::LastThird(Int16 where) {
  // The table asks by square number 1 to 9 and SquareEmpty takes an index from 0, hence the - 1.
  // For codes 19 and 37 the answer follows the live board and can change between two calls.
  return tictactoe::LastThird(where, [this](int n) { return SquareEmpty(static_cast<Int16>(n - 1)) == keno::kTrue; });
}

Int16 TicTacToeWindow::RawChance(Int16 where) const { return tictactoe::RawChance(where); }

std::string TicTacToeWindow::ShowNearWin(Int16 what) const {
  return "(" + RawValue(GetFirstPosition(what)) + "," + RawValue(GetSecondPosition(what)) + ")";
}

std::string TicTacToeWindow::ShowWinning(Int16 what) {
  const Int16 third = LastThird(what);
  return "Going for win: " + ShowNearWin(what) + " at [" + RawValue(third) + "]";
}

std::string TicTacToeWindow::ShowBlock(Int16 what) {
  const Int16 third = LastThird(what);
  return "Going for block: " + ShowNearWin(what) + " at [" + RawValue(third) + "]";
}

// ---- Pair tests: one turn read each, every part evaluated --------------------------

Flag TicTacToeWindow::FindNearingWin(Int16 what) {
  // Reading the turn once compares both squares with the same mark. For code 12 the result is true
  // when the active player holds 1 and 2 and square 3 is empty.
  const std::string t = ActiveTurn();
  const bool first = Player(static_cast<Int16>(GetFirstPosition(what) - 1)) == t;
  const bool second = Player(static_cast<Int16>(GetSecondPosition(what) - 1)) == t;
  const bool third = SquareEmpty(static_cast<Int16>(LastThird(what) - 1)) == keno::kTrue;
  return keno::ToFlag(first && second && third);
}

// The same test for the other side. For a line pair a hit means that side could complete a line;
// for a fork pair such as 16, a mark on 3 would give it two open lines at once, 1-2-3 and 3-6-9.
Flag TicTacToeWindow::NearingWin(Int16 what) {
  const std::string t = OppositeTurn();
  const bool first = Player(static_cast<Int16>(GetFirstPosition(what) - 1)) == t;
  const bool second = Player(static_cast<Int16>(GetSecondPosition(what) - 1)) == t;
  const bool third = SquareEmpty(static_cast<Int16>(LastThird(what) - 1)) == keno::kTrue;
  return keno::ToFlag(first && second && third);
}

// Asks only that the other side holds none of the three squares. A wholly empty line passes, and
// so does one partly filled with the own mark.
Flag TicTacToeWindow::FindOpenStart(Int16 what) {
  const std::string t = ActiveTurn();
  const bool first = SquareFriendly(static_cast<Int16>(GetFirstPosition(what) - 1), t) == keno::kTrue;
  const bool second = SquareFriendly(static_cast<Int16>(GetSecondPosition(what) - 1), t) == keno::kTrue;
  const bool third = SquareFriendly(static_cast<Int16>(LastThird(what) - 1), t) == keno::kTrue;
  return keno::ToFlag(first && second && third);
}

// ---- Table searches ------------------------------------------------------------------

Int16 TicTacToeWindow::SearchTable(const std::string& opening, int entries, const std::string& entryText,
                                   Flag (TicTacToeWindow::*test)(Int16)) {
  Progress(opening);
  // The first hit ends the walk, so the table order is the priority: line pairs come before fork
  // pairs. The number of entries must not exceed the 37 in the table.
  for (int e = 0; e < entries; ++e) {
    const Int16 code = NearWins[static_cast<size_t>(e)];
    Progress(entryText + ShowNearWin(code));
    if ((this->*test)(code) == keno::kTrue) return code;
  }
  // No pair code is 0, so 0 can stand for "nothing found".
  return 0;
}

Int16 TicTacToeWindow::FindWin() {
  // Stopping after the line pairs leaves out the fork pairs, whose third square completes no line.
  // The result is a square number from 1 to 9, or 0.
  const Int16 code = SearchTable("Searching winning moves for player: [" + ActiveTurn() + "]", kLinePairs,
                                 "Searching for winning moves... ", &TicTacToeWindow::FindNearingWin);
  if (code == 0) return 0;
  Progress(ShowWinning(code));
  return LastThird(code);
}

Int16 TicTacToeWindow::FindBlock() {
  // Walks the whole table, so once no line pair needs blocking it also answers a coming fork: with
  // the other side on 1 and 6 and square 3 empty, it returns 3.
  const Int16 code = SearchTable("Searching to block player: [" + OppositeTurn() + "]", 37,
                                 "Searching for block position... ", &TicTacToeWindow::NearingWin);
  if (code == 0) return 0;
  Progress(ShowBlock(code));
  return LastThird(code);
}

Int16 TicTacToeWindow::FindBasicBlock() {
  // Stops before the fork pairs, so this weaker search reacts to line threats and lets a fork
  // build up.
  const Int16 code = SearchTable("Searching to block player: [" + OppositeTurn() + "]", kLinePairs,
                                 "Searching for basic block position... ", &TicTacToeWindow::NearingWin);
  if (code == 0) return 0;
  Progress(ShowBlock(code));
  return LastThird(code);
}

// The first of the pair's three squares that is empty, or 0.
Int16 TicTacToeWindow::FirstEmptyOf(Int16 code) {
  // All three squares are worked out before the first is tested. If code 12 has the own mark on 1
  // while 2 and 3 are empty, the result is 2.
  for (Int16 square : {GetFirstPosition(code), GetSecondPosition(code), LastThird(code)})
    if (SquareEmpty(static_cast<Int16>(square - 1)) == keno::kTrue) return square;
  return 0;
}

Int16 TicTacToeWindow::FindWinStart() {
  const Int16 code =
      SearchTable("Searching for possible winning moves for player: [" + ActiveTurn() + "]", kLinePairs,
                  "Searching for possible winning moves... ", &TicTacToeWindow::FindOpenStart);
  // A hit says the line is open, not that its third square is empty, so the move is picked from
  // all three squares.
  return code == 0 ? 0 : FirstEmptyOf(code);
}

Int16 TicTacToeWindow::FindDoubleWhammyStart() {
  // Differs from FindWinStart only in its reach: fork pairs are considered when no line pair is
  // open.
  const Int16 code = SearchTable("Searching for possible winning moves for player: [" + ActiveTurn() + "]", 37,
                                 "Searching for possible winning moves... ", &TicTacToeWindow::FindOpenStart);
  return code == 0 ? 0 : FirstEmptyOf(code);
}

std::string TicTacToeWindow::FindUnstopped() {
  const std::string other = OppositeTurn();
  if (DebugMode() == keno::kTrue) Progress("Searching for player: [" + other + "] unstopped wins");
  // Uses the same test as the block searches on all 37 codes, and returns text such as "(1,2) at:
  // [3]" for the caller to show. An empty result means no pair passed.
  for (Int16 code : NearWins) {
    const std::string pair = ShowNearWin(code);
    Progress("Searching for unstopped wins... " + pair);
    if (NearingWin(code) == keno::kTrue) {
      const std::string at = pair + " at: [" + RawValue(LastThird(code)) + "]";
      Progress("Found unstopped winning position " + at);
      return at;
    }
    Progress("None at " + pair);
  }
  return "";
}

Int16 TicTacToeWindow::FindBestRawChance() {
  int best = -1;
  Int16 weight = 0;
  Progress("Searching best positions for player: [" + ActiveTurn() + "]");
  for (Int16 i = 0; i < 9; ++i) {
    const Int16 w = RawChance(static_cast<Int16>(i + 1));
    // The strict comparison keeps the first of equal weights. On an empty board square 1 is taken
    // with 6, then square 5 replaces it with 8; with the centre filled the first empty corner
    // wins, and edges come last.
    if (w > weight && SquareEmpty(i) == keno::kTrue) {
      Progress("Searching for best open square... [" + RawValue(static_cast<Int16>(i + 1)) + "]");
      weight = w;
      best = i;
    }
  }
  // Reached only if no empty square was found. The 0 returned here becomes -1 in the choosers,
  // which continuous play takes as the signal to stop.
  if (best < 0) {
    Box("Serious program logic error at module: FindBestRawChance, no best raw chance was found.  "
        "Nobody should ever see this message.",
        platform::kCritical, kTitle);
    return 0;
  }
  Progress("Going for best open square at: [" + RawValue(static_cast<Int16>(best + 1)) + "]");
  return static_cast<Int16>(best + 1);
}

// ---- The move choosers ---------------------------------------------------------------

// Writes the own mark into the block square for the moment and searches
// again: a second threat of the other side is reported, the move stays.
void TicTacToeWindow::StrategicCheck(Int16 r, Int16 (TicTacToeWindow::*search)()) {
  // The square must be filled before the search, or the same threat would simply be found again.
  // ClearSpace below has to run on every path, since the real move has not been made yet.
  SetSpace(r);
  if ((this->*search)() != 0) {
    // FindUnstopped covers at least the codes the given search walked, so a hit there should turn
    // up again here.
    const std::string u = FindUnstopped();
    if (!u.empty()) Progress("Strategic position open " + u);
    else Box("Null player win detected", platform::kCritical, kTitle);
  }
  ClearSpace(r);
}

// Order of preference: win, block a line, best weight. The searches return square numbers with 0
// for none, while this returns a board index, so 1 is subtracted on each way out.
Int16 TicTacToeWindow::FindFairMoveAttack() {
  const Int16 w = FindWin();
  if (w != 0) return static_cast<Int16>(w - 1);
  const Int16 b = FindBasicBlock();
  if (b == 0) return static_cast<Int16>(FindBestRawChance() - 1);
  const Int16 r = static_cast<Int16>(b - 1);
  // This only adds messages from level 2 upward; the chosen square is the same with or without it.
  if (Difficulty >= 2) StrategicCheck(r, &TicTacToeWindow::FindBasicBlock);
  return r;
}

Int16 TicTacToeWindow::FindGoodMoveAttack() {
  const Int16 w = FindWin();
  if (w != 0) return static_cast<Int16>(w - 1);
  // Unlike the fair chooser, this one also blocks forks, and it goes on to look for an open line
  // before falling back to the weights.
  const Int16 b = FindBlock();
  if (b != 0) {
    const Int16 r = static_cast<Int16>(b - 1);
    if (Difficulty >= 2) StrategicCheck(r, &TicTacToeWindow::FindBlock);
    return r;
  }
  // Index 4 is square 5, the centre.
  if (SquareEmpty(4) == keno::kTrue) return 4;
  // Only level 3 searches the fork pairs as well; lower levels stop at the line pairs.
  const Int16 s = GetDifficulty() == 3 ? FindDoubleWhammyStart() : FindWinStart();
  if (s != 0) return static_cast<Int16>(s - 1);
  return static_cast<Int16>(FindBestRawChance() - 1);
}

// ---- Members nothing in the game calls -------------------------------------------

Flag TicTacToeWindow::CanBlock(Int16 where) {
  const Int16 third = LastThird(where);
  // An unknown pair code gives third square 0, which must be ruled out before it is turned into an
  // index.
  return keno::ToFlag(third != 0 && SquareEmpty(static_cast<Int16>(third - 1)) == keno::kTrue);
}

Int16 TicTacToeWindow::FindNextEmpty(Int16 start) {
  // Takes and returns square numbers. A start below 1 begins at 1, and a start above 9 finds
  // nothing and gives 0.
  for (int s = std::max<int>(start, 1); s <= 9; ++s)
    if (SquareEmpty(static_cast<Int16>(s - 1)) == keno::kTrue) return static_cast<Int16>(s);
  return 0;
}

Int16 TicTacToeWindow::FindNextOccupied(Int16 start) {
  for (int s = std::max<int>(start, 1); s <= 9; ++s)
    if (Occupied(static_cast<Int16>(s - 1)) == keno::kTrue) return static_cast<Int16>(s);
  return 0;
}

Int16 TicTacToeWindow::NearWinStringToInteger(const std::string& what) {
  // A missing character counts as 0, so "12" gives 12 and a lone "7" gives 70.
  auto digit = [&](size_t at) { return at < what.size() ? platform::Val(what.substr(at, 1)) : 0.0; };
  return static_cast<Int16>(digit(0) * 10 + digit(1));
}

std::string TicTacToeWindow::NearWinIntegerToString(Int16 what) const {
  return RawValue(GetFirstPosition(what)) + RawValue(GetSecondPosition(what));
}

// Takes the mark from the caller and leaves the third square unchecked, so a pair passes even if
// its line is already blocked.
Flag TicTacToeWindow::NearingWinString(const std::string& which, Int16 position) {
  const bool first = Player(static_cast<Int16>(GetFirstPosition(position) - 1)) == which;
  const bool second = Player(static_cast<Int16>(GetSecondPosition(position) - 1)) == which;
  return keno::ToFlag(first && second);
}

// Expects a board index from 0, not a square number.
Flag TicTacToeWindow::SquareFriendly(Int16 where, const std::string& which) {
  return keno::ToFlag(SquareEmpty(where) == keno::kTrue || Player(where) == which);
}

void TicTacToeWindow::StraightJackMove(const std::string& player_) {
  // Writes the captions directly instead of going through the click handler, so no move is played
  // for these squares.
  for (Int16 i = 0; i < 9; ++i)
    if (SquareEmpty(i) == keno::kTrue) Square(i).setCaption(player_);
}

Int16 TicTacToeWindow::NumberComboSquares(Int16 where) const {
  const Int16 weight = tictactoe::RawChance(where);
  return weight == 6 ? 3 : weight == 4 ? 4 : weight == 8 ? 8 : 0;
}

Int16 TicTacToeWindow::NumberAdjacentSquares(Int16 where) const {
  // The weight serves here as a key for the kind of square, so changing the weights would break
  // the count. Square 1 touches 2 and 4, an edge touches three squares, and the centre four.
  const Int16 weight = tictactoe::RawChance(where);
  return weight == 6 ? 2 : weight == 4 ? 3 : weight == 8 ? 4 : 0;
}

Int16 TicTacToeWindow::FindGoodMoveDefense() {
  // Blocking comes before winning here, the reverse of the attack choosers.
  Int16 square = FindBlock();
  if (square == 0) square = FindWin();
  if (square == 0) square = FindBestRawChance();
  return static_cast<Int16>(square - 1);
}

Int16 TicTacToeWindow::FindDoubleWhammy() {
  // Looks for pairs the active player already holds. Past the line pairs a hit gives a square that
  // builds two lines at once.
  const Int16 code = SearchTable("Searching double winning moves for player: [" + ActiveTurn() + "]", 37,
                                 "Searching for double winning moves... ", &TicTacToeWindow::FindNearingWin);
  if (code == 0) return 0;
  Progress(ShowWinning(code));
  return LastThird(code);
}

Int16 TicTacToeWindow::FindRandomMove() {
  // A full board has no square to find: drawing again would never end.
  auto full = [this] { return FindNextEmpty(1) == 0; };
  if (full()) return -1;
  // The cast drops the fraction, so a draw of 0.5 gives 4.5 and index 4.
  Int16 i = static_cast<Int16>(platform::Rnd() * 9);
  while (Occupied(i) == keno::kTrue) {
    // Checked again on each pass because Progress waits, and the board can fill up during that
    // wait.
    if (full()) return -1;
    i = static_cast<Int16>(platform::Rnd() * 9);
    Progress("Searching for open space... [" + RawValue(i) + "]");
  }
  control("lblSimulation").setCaption("Found open position at: [" + RawValue(i) + "]");
  return i;
}

void TicTacToeWindow::InitializePlaySystem() {
  constexpr int kLines[8][3] = {{1, 2, 3}, {4, 5, 6}, {7, 8, 9}, {1, 4, 7},
                                {2, 5, 8}, {3, 6, 9}, {1, 5, 9}, {3, 5, 7}};
  for (const auto& line : kLines)
    for (int a = 0; a < 3; ++a)
      for (int b = a + 1; b < 3; ++b) PlaySystemTable[line[a] - 1][line[b] - 1] = keno::kTrue;
  PlaySystemTable[5][6] = keno::kTrue;  // the cell (6, 7)
  if (DebugMode() == keno::kTrue) Progress("Two dimensional play system initialized");
}

Int16 TicTacToeWindow::FindDumbMove() {
  // The square may already be taken. Continuous play relies on the click handler to answer that
  // with "+" and then draws again.
  const Int16 i = static_cast<Int16>(platform::Rnd() * 9);
  if (DebugMode() == keno::kTrue) Progress("Picking random move: [" + RawValue(i) + "]");
  return i;
}

}  // namespace tictactoe
