#include "tictactoe/board.h"

namespace tictactoe {

namespace {

// Rows, columns, diagonals, in the order the outcome tests them.
constexpr int kLines[8][3] = {{1, 2, 3}, {4, 5, 6}, {7, 8, 9}, {1, 4, 7},
                              {2, 5, 8}, {3, 6, 9}, {1, 5, 9}, {3, 5, 7}};

}  // namespace

Mark MarkOf(const std::string& caption) {
  if (caption.empty()) return Mark::None;
  if (caption == "X") return Mark::X;
  if (caption == "O") return Mark::O;
  return Mark::Other;
}

const std::string& TextOf(Mark mark) {
  static const std::string kTexts[] = {"", "X", "O", "?"};
  switch (mark) {
    case Mark::None: return kTexts[0];
    case Mark::X: return kTexts[1];
    case Mark::O: return kTexts[2];
    case Mark::Other: break;
  }
  return kTexts[3];
}

std::string Outcome(const std::array<std::string, 9>& captions) {
  std::string result = "*";
  for (const auto& c : captions)
    if (c.empty()) result = "-";
  // Runs after the full-board test so that a line overrides a tie: a ninth mark that completes a
  // row turns "*" into that mark.
  for (const char* mark : {"O", "X"})
    for (const auto& line : kLines)
      if (captions[line[0] - 1] == mark && captions[line[1] - 1] == mark && captions[line[2] - 1] == mark)
        result = mark;
  return result;
}

namespace {

// The third square of each pair code with a fixed one, 0 elsewhere.
constexpr std::array<Int16, 100> kThirds = [] {
  std::array<Int16, 100> t{};
  // Line pairs: the rest of the line.
  for (const auto& line : kLines)
    for (int a = 0; a < 3; ++a)
      for (int b = a + 1; b < 3; ++b) t[static_cast<size_t>(10 * line[a] + line[b])] = static_cast<Int16>(line[3 - a - b]);
  // Fork pairs: the corner that shares a row or a column with both.
  const int forks[][3] = {{67, 9}, {38, 9}, {16, 3}, {18, 7}, {24, 1}, {26, 3}, {27, 1},
                          {29, 3}, {34, 1}, {48, 7}, {49, 7}, {68, 9}};
  for (const auto& f : forks) t[static_cast<size_t>(f[0])] = static_cast<Int16>(f[1]);
  // The opposite corners are settled by the board.
  t[19] = t[37] = 0;
  return t;
}();

}  // namespace

Int16 LastThird(Int16 code, const Board& board) {
  if (code == 19 || code == 37) {
    if (EmptyAt(board, 5)) return 5;
    if (EmptyAt(board, 4)) return 4;
    return 6;
  }
  return code >= 0 && code < 100 ? kThirds[static_cast<size_t>(code)] : Int16{0};
}

Int16 RawChance(Int16 square) {
  switch (square) {
    case 1: case 3: case 7: case 9: return 6;
    case 2: case 4: case 6: case 8: return 4;
    case 5: return 8;
    default: return 0;
  }
}

}  // namespace tictactoe
