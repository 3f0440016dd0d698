#include "engine/game_lock.h"

namespace keno {

namespace {
bool g_running = false;
}  // namespace

GameLock::GameLock() : held_(!g_running) { g_running = true; }

// Also runs when a failure or the end of the program leaves the game, so the
// next game can start.
GameLock::~GameLock() {
  if (held_) g_running = false;
}

Flag GameInProgress() { return ToFlag(g_running); }

}  // namespace keno
