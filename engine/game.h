#pragma once
// The game operations the main window, the toolbar, the grid window and the
// panel start: quick pick, quick play, a game, the matches and the numbers.
// QuickPick, QuickPlay, PlayKeno and MatchNumbers run one at a time: one that
// arrives while another runs does nothing (engine/game_lock.h).
namespace keno {

void QuickPick();
void QuickPlay();
void PlayKeno();
void MatchNumbers();
void GetMatches();
void DisplayNumbers();

}  // namespace keno
