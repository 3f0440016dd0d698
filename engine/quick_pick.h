#pragma once
// Quick pick (the computer chooses the spots, the numbers or both, as the
// Quickpicking Method says) and quick play (a quick pick and a game as one
// request). Like a game, they run one at a time (engine/game_lock.h).
namespace keno {

void QuickPick();
void QuickPlay();
// QuickPick's steps without the one-game lock; QuickPlay runs them under its own.
void RunQuickPick();

}  // namespace keno
