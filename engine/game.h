#pragma once
// A game, which the main window, the toolbar and the panel start, and the
// evaluation without a draw that the panel starts. PlayKeno and MatchNumbers
// run one at a time with QuickPick and QuickPlay (quick_pick.h): one that
// arrives while another runs does nothing (engine/game_lock.h). A game runs
// the rules of draw.h and matching.h and shows their steps; its results are
// results.h's.
#include "engine/types.h"

namespace keno {

void PlayKeno();
// PlayKeno's steps without the one-game lock; QuickPlay runs them under its own.
void RunPlayKeno();
void MatchNumbers();

// The offset of a block position (BlockOffset); a position outside 0 to 9
// shows the box "Bad Keno number translation attempted" and gives 0.
Int16 GroupKenoNumber(Int16 position);

}  // namespace keno
