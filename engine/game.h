#pragma once
// The game operations the main window, the toolbar, the grid window and the
// panel start: quick pick, quick play, a game, the matches and the numbers.
// QuickPick, QuickPlay, PlayKeno and MatchNumbers run one at a time: one that
// arrives while another runs does nothing (engine/game_lock.h). A game runs
// the rules of draw.h and matching.h and shows their steps.
#include "engine/types.h"

namespace keno {

void QuickPick();
void QuickPlay();
void PlayKeno();
// PlayKeno's steps without the one-game lock; QuickPlay runs them under its own.
void RunPlayKeno();
void MatchNumbers();
void GetMatches();
void DisplayNumbers();

// The offset of a block position (BlockOffset); a position outside 0 to 9
// shows the box "Bad Keno number translation attempted" and gives 0.
Int16 GroupKenoNumber(Int16 position);

}  // namespace keno
