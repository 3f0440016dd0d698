#pragma once
// What the tic tac toe game keeps beyond one opening of its window, each
// variable also reached by its own name.
#include "engine/types.h"

namespace tictactoe {

struct TicTacToeState {
  // The milliseconds the window's timer has counted: the seed of continuous
  // play. It goes on counting from one opening to the next.
  keno::Int32 ElapsedTime = 0;
};
inline TicTacToeState tictactoe_state;
inline keno::Int32& ElapsedTime = tictactoe_state.ElapsedTime;

}  // namespace tictactoe
