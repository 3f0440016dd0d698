#pragma once
// What the tic tac toe game keeps beyond one opening of its window.
#include "engine/types.h"

namespace tictactoe {

struct ModuleState {
  // The milliseconds the window's timer has counted: the seed of continuous
  // play. It goes on counting from one opening to the next.
  keno::Int32 ElapsedTime = 0;
};

ModuleState& State();

}  // namespace tictactoe
