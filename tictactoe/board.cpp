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
  for (const char* mark : {"O", "X"})
    for (const auto& line : kLines)
      if (captions[line[0] - 1] == mark && captions[line[1] - 1] == mark && captions[line[2] - 1] == mark)
        result = mark;
  return result;
}

Int16 LastThird(Int16 code, const Board& board) {
  switch (code) {
    case 12: return 3;
    case 13: return 2;
    case 14: return 7;
    case 15: return 9;
    case 17: return 4;
    case 23: return 1;
    case 25: return 8;
    case 28: return 5;
    case 35: return 7;
    case 36: return 9;
    case 39: return 6;
    case 45: return 6;
    case 46: return 5;
    case 47: return 1;
    case 56: return 4;
    case 57: return 3;
    case 58: return 2;
    case 59: return 1;
    case 69: return 3;
    case 78: return 9;
    case 79: return 8;
    case 89: return 7;
    // Fork pairs: the corner that shares a row or a column with both.
    case 67: return 9;
    case 38: return 9;
    case 16: return 3;
    case 18: return 7;
    case 24: return 1;
    case 26: return 3;
    case 27: return 1;
    case 29: return 3;
    case 34: return 1;
    case 48: return 7;
    case 49: return 7;
    case 68: return 9;
    case 19:
    case 37:
      if (EmptyAt(board, 5)) return 5;
      if (EmptyAt(board, 4)) return 4;
      return 6;
    default: return 0;
  }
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
