/*
 * Picks the computer player's move by walking a table of pair codes and testing, for each pair,
 * the marks on its two squares and the state of the third. The attack choosers try a win first,
 * then a block, then a good starting or heavy square. Squares, turn and texts all go through the
 * seat, and reading the turn or showing a text may let the board change, so the order of reads and
 * tests matters. Searches give square numbers with 0 for none; choosers give button indexes, one
 * less.
 */
#include "tictactoe/move_chooser.h"

#include <cstdlib>

namespace tictactoe {

namespace {

// A number as the game writes it in its texts: the digits, no blank or sign.
std::string Digits(int n) { return std::to_string(std::abs(n)); }

// Must give the same order as kMarks, since the opening texts are made from that array and looked
// up by this index.
size_t MarkIndex(Mark mark) {
  switch (mark) {
    case Mark::None: return 0;
    case Mark::X: return 1;
    case Mark::O: return 2;
    case Mark::Other: break;
  }
  return 3;
}

constexpr Mark kMarks[] = {Mark::None, Mark::X, Mark::O, Mark::Other};

}  // namespace

// Code 67 splits into 6 and 7 and reads "(6,7)".
std::string PairText(Int16 code) { return "(" + Digits(FirstOf(code)) + "," + Digits(SecondOf(code)) + ")"; }

namespace {

// The searches and the texts they show. A choice shows some sixty of them,
// so each is made once, for every entry of the table and every mark.
enum Search : int { kWin, kBlock, kBasicBlock, kWinStart, kDoubleWhammy, kUnstopped, kNoneAt, kBest, kSearches };

// The rows below stand in the order of the Search values, which index them. A new search needs its
// row at the same place, before kSearches, which sizes the arrays.
struct SearchTexts {
  const char* opening;  // before the mark
  const char* closing;  // after it
  const char* entry;    // before the pair
};

constexpr SearchTexts kSearchTexts[] = {
    {"Searching winning moves for player: [", "]", "Searching for winning moves... "},
    {"Searching to block player: [", "]", "Searching for block position... "},
    {"Searching to block player: [", "]", "Searching for basic block position... "},
    {"Searching for possible winning moves for player: [", "]", "Searching for possible winning moves... "},
    {"Searching double winning moves for player: [", "]", "Searching for double winning moves... "},
    {"Searching for player: [", "] unstopped wins", "Searching for unstopped wins... "},
    {"", "", "None at "},
    {"Searching best positions for player: [", "]", ""},
};

// Entries are kept by position in kNearWins, not by pair code, since 67 stands there twice.
// Element 0 of the last two arrays stays empty so that a square number can index them directly.
struct Texts {
  std::array<std::array<std::string, 4>, kSearches> openings;
  std::array<std::array<std::string, 37>, kSearches> entries;
  std::array<std::string, 10> bestTried, bestTaken;  // by square number
};

const Texts& TheTexts() {
  // Made at the first call and kept until the program ends, so references to the texts stay valid
  // between calls.
  static const Texts texts = [] {
    Texts t;
    for (int s = 0; s < kSearches; ++s) {
      const SearchTexts& st = kSearchTexts[s];
      for (size_t m = 0; m < 4; ++m) t.openings[s][m] = st.opening + TextOf(kMarks[m]) + st.closing;
      for (size_t e = 0; e < kNearWins.size(); ++e) t.entries[s][e] = st.entry + PairText(kNearWins[e]);
    }
    for (int n = 1; n <= 9; ++n) {
      t.bestTried[n] = "Searching for best open square... [" + Digits(n) + "]";
      t.bestTaken[n] = "Going for best open square at: [" + Digits(n) + "]";
    }
    return t;
  }();
  return texts;
}

}  // namespace

// ---- Pair tests ------------------------------------------------------------------

Mark MoveChooser::OtherMark() {
  // A turn label that holds neither "X" nor "O" raises the alarm and yields None.
  const Mark turn = seat_.ReadTurn();
  if (turn == Mark::X) return Mark::O;
  if (turn == Mark::O) return Mark::X;
  seat_.Alarm("Error: Invalid Turn");
  return Mark::None;
}

bool MoveChooser::FindNearingWin(Int16 code) {
  // The turn is read before the squares because reading it may wait and refresh the board; both
  // tests then see the same position. Code 13 passes when squares 1 and 3 hold the own mark and 2
  // is empty.
  const Mark t = seat_.ReadTurn();
  const bool first = Same(At(board_, FirstOf(code)), t);
  const bool second = Same(At(board_, SecondOf(code)), t);
  return first && second && Empty(Third(code));
}

bool MoveChooser::NearingWin(Int16 code) {
  const Mark t = OtherMark();
  const bool first = Same(At(board_, FirstOf(code)), t);
  const bool second = Same(At(board_, SecondOf(code)), t);
  return first && second && Empty(Third(code));
}

bool MoveChooser::FindOpenStart(Int16 code) {
  const Mark t = seat_.ReadTurn();
  // A square still open to the player: empty or already his. On an empty board the first pair, 12,
  // passes at once.
  auto friendly = [&](int square) { return Empty(square) || Same(At(board_, square), t); };
  const bool first = friendly(FirstOf(code));
  const bool second = friendly(SecondOf(code));
  return first && second && friendly(Third(code));
}

// ---- Table searches ------------------------------------------------------------------

Int16 MoveChooser::SearchTable(int search, Mark mark, int entries, bool (MoveChooser::*test)(Int16)) {
  const Texts& texts = TheTexts();
  seat_.Show(texts.openings[search][MarkIndex(mark)]);
  for (int e = 0; e < entries; ++e) {
    const Int16 code = nearWins_[static_cast<size_t>(e)];
    // The ready-made text fits only while the window's table has the standard code at this place;
    // for another code it is built on the spot.
    if (code == kNearWins[static_cast<size_t>(e)]) seat_.Show(texts.entries[search][static_cast<size_t>(e)]);
    else seat_.Show(kSearchTexts[search].entry + PairText(code));
    // The test comes after the text, so it judges the squares as they are once any wait is over.
    if ((this->*test)(code)) return code;
  }
  return 0;
}

// Shows the pair found with its third square, then gives the third square
// as the board then stands.
Int16 MoveChooser::Hit(const char* lead, Int16 code) {
  const Int16 third = Third(code);
  seat_.Show(lead + PairText(code) + " at [" + Digits(third) + "]");
  // Showing the text may let the board change. For pair 19 the third was 5 while the centre was
  // empty; if it has been filled since, this gives 4 or 6.
  return Third(code);
}

Int16 MoveChooser::FindWin() {
  const Mark own = seat_.ReadTurn();
  // Stops at the line pairs, because a fork pair does not complete a line: 67 leads to 9, and 6,
  // 7, 9 are not one.
  const Int16 code = SearchTable(kWin, own, kLinePairs, &MoveChooser::FindNearingWin);
  return code == 0 ? 0 : Hit("Going for win: ", code);
}

Int16 MoveChooser::FindBlock() {
  const Mark other = OtherMark();
  // Walks all 37 entries, so it also answers forks: the other mark on 6 and 7 gives 9 if that is
  // empty. The 22 line pairs come first and are therefore answered before any fork.
  const Int16 code = SearchTable(kBlock, other, 37, &MoveChooser::NearingWin);
  return code == 0 ? 0 : Hit("Going for block: ", code);
}

Int16 MoveChooser::FindBasicBlock() {
  const Mark other = OtherMark();
  const Int16 code = SearchTable(kBasicBlock, other, kLinePairs, &MoveChooser::NearingWin);
  return code == 0 ? 0 : Hit("Going for block: ", code);
}

Int16 MoveChooser::FindDoubleWhammy() {
  const Mark own = seat_.ReadTurn();
  // The same test as FindWin over the whole table, so the pair found may be a fork and not a
  // finished line.
  const Int16 code = SearchTable(kDoubleWhammy, own, 37, &MoveChooser::FindNearingWin);
  return code == 0 ? 0 : Hit("Going for win: ", code);
}

// The first of the pair's three squares that is empty, or 0.
Int16 MoveChooser::FirstEmptyOf(Int16 code) const {
  for (Int16 square : {FirstOf(code), SecondOf(code), Third(code)})
    if (Empty(square)) return square;
  return 0;
}

Int16 MoveChooser::FindWinStart() {
  const Mark own = seat_.ReadTurn();
  // The pair found need not have an empty third square, as the test also accepts own marks, so the
  // move is the first empty one of the three. With an own mark on 1 and pair 12, that is 2.
  const Int16 code = SearchTable(kWinStart, own, kLinePairs, &MoveChooser::FindOpenStart);
  return code == 0 ? 0 : FirstEmptyOf(code);
}

Int16 MoveChooser::FindDoubleWhammyStart() {
  const Mark own = seat_.ReadTurn();
  const Int16 code = SearchTable(kWinStart, own, 37, &MoveChooser::FindOpenStart);
  return code == 0 ? 0 : FirstEmptyOf(code);
}

std::string MoveChooser::FindUnstopped() {
  const Texts& texts = TheTexts();
  // Needed for the heading only; NearingWin reads the turn again for each pair.
  const Mark other = OtherMark();
  seat_.Show(texts.openings[kUnstopped][MarkIndex(other)]);
  for (size_t e = 0; e < nearWins_.size(); ++e) {
    const Int16 code = nearWins_[e];
    const bool known = code == kNearWins[e];
    if (known) seat_.Show(texts.entries[kUnstopped][e]);
    else seat_.Show(kSearchTexts[kUnstopped].entry + PairText(code));
    if (NearingWin(code)) {
      // The result is text, such as "(1,3) at: [2]", and an empty string means that no pair was
      // found.
      const std::string at = PairText(code) + " at: [" + Digits(Third(code)) + "]";
      seat_.Show("Found unstopped winning position " + at);
      return at;
    }
    if (known) seat_.Show(texts.entries[kNoneAt][e]);
    else seat_.Show(kSearchTexts[kNoneAt].entry + PairText(code));
  }
  return "";
}

Int16 MoveChooser::FindBestRawChance() {
  const Texts& texts = TheTexts();
  int best = -1;
  Int16 weight = 0;
  const Mark own = seat_.ReadTurn();
  seat_.Show(texts.openings[kBest][MarkIndex(own)]);
  for (int i = 0; i < 9; ++i) {
    const Int16 w = RawChance(static_cast<Int16>(i + 1));
    // Only a greater weight replaces the best so far, so the lowest number wins among equals. On
    // an empty board square 1 is taken first and then 5, the centre; with 5 occupied it stays at
    // 1.
    if (w > weight && Empty(i + 1)) {
      seat_.Show(texts.bestTried[static_cast<size_t>(i + 1)]);
      weight = w;
      best = i;
    }
  }
  if (best < 0) {
    seat_.Alarm(
        "Serious program logic error at module: FindBestRawChance, no best raw chance was found.  "
        "Nobody should ever see this message.");
    // The choosers subtract one from this, so a board without an empty square reaches their
    // callers as -1.
    return 0;
  }
  seat_.Show(texts.bestTaken[static_cast<size_t>(best + 1)]);
  return static_cast<Int16>(best + 1);
}

// ---- The move choosers ---------------------------------------------------------------

// Writes the own mark into the block square for the moment and searches
// again: a second threat of the other side is reported, the move stays.
void MoveChooser::StrategicCheck(Int16 r, Int16 (MoveChooser::*search)()) {
  // The mark must be in place before the search runs, or the search would find the same threat
  // again.
  seat_.Place(r, seat_.ReadTurn());
  if ((this->*search)() != 0) {
    const std::string u = FindUnstopped();
    if (!u.empty()) seat_.Show("Strategic position open " + u);
    else seat_.Alarm("Null player win detected");
  }
  // Takes the trial mark off again, since the real move is made by whoever asked for it.
  seat_.Place(r, Mark::None);
}

Int16 MoveChooser::FindFairMoveAttack() {
  const Int16 w = FindWin();
  if (w != 0) return static_cast<Int16>(w - 1);
  const Int16 b = FindBasicBlock();
  if (b == 0) return static_cast<Int16>(FindBestRawChance() - 1);
  const Int16 r = static_cast<Int16>(b - 1);
  // Only shows messages: the move is already settled in r and is the same at every level.
  if (seat_.Level() >= 2) StrategicCheck(r, &MoveChooser::FindBasicBlock);
  return r;
}

Int16 MoveChooser::FindGoodMoveAttack() {
  const Int16 w = FindWin();
  if (w != 0) return static_cast<Int16>(w - 1);
  const Int16 b = FindBlock();
  if (b != 0) {
    const Int16 r = static_cast<Int16>(b - 1);
    if (seat_.Level() >= 2) StrategicCheck(r, &MoveChooser::FindBlock);
    return r;
  }
  // With nothing to win or block the centre goes first; 4 is the button index of square 5.
  if (Empty(5)) return 4;
  // Level 3 looks for a start in the whole table, the lower levels in the line pairs only.
  const Int16 s = seat_.Level() == 3 ? FindDoubleWhammyStart() : FindWinStart();
  if (s != 0) return static_cast<Int16>(s - 1);
  return static_cast<Int16>(FindBestRawChance() - 1);
}

Int16 MoveChooser::FindGoodMoveDefense() {
  // Blocks before it looks for a win, the reverse of the attack choosers. The results stay square
  // numbers until the single subtraction at the end.
  Int16 square = FindBlock();
  if (square == 0) square = FindWin();
  if (square == 0) square = FindBestRawChance();
  return static_cast<Int16>(square - 1);
}

}  // namespace tictactoe
