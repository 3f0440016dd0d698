#pragma once
// One game or evaluation at a time: the draw, matching and the results share
// the winning numbers, the availability tables and the grid. The busy state
// keeps the main window's buttons away only while the status display is on;
// every other request that arrives while a game runs (a timer tick, a click
// let through by a wait, the grid window's Quickplay) is turned away here,
// quietly, since the running game owns the status line.
#include "engine/types.h"

namespace keno {

// The module's variables with their program-start values, each also reached by its own name.
struct GameLockState {
  // A game or evaluation holds the lock.
  Flag GameRunning = kFalse;
};
inline GameLockState game_lock_state;
inline Flag& GameRunning = game_lock_state.GameRunning;

// Takes the game for the lifetime of the object when no game runs; when one
// does, the lock is not held and the request must not start.
class GameLock {
 public:
  GameLock();
  ~GameLock();
  GameLock(const GameLock&) = delete;
  GameLock& operator=(const GameLock&) = delete;
  explicit operator bool() const { return held_; }

 private:
  bool held_;
};

Flag GameInProgress();

}  // namespace keno
