#include "engine/game_lock.h"

namespace keno {

GameLock::GameLock() : held_(!IsTrue(GameRunning)) { GameRunning = kTrue; }

// Also runs when a failure or the end of the program leaves the game, so the
// next game can start.
GameLock::~GameLock() {
  if (held_) GameRunning = kFalse;
}

Flag GameInProgress() { return GameRunning; }

}  // namespace keno
