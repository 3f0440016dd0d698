#pragma once
// Quick pick (the computer chooses the spots, the numbers or both, as the
// Quickpicking Method says) and quick play (a quick pick and a game as one
// request).
namespace keno {

// QuickPick's steps without the one-game lock; QuickPlay runs them under its own.
void RunQuickPick();

}  // namespace keno
