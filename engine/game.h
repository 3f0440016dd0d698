#pragma once
// The game operations the main window, the toolbar, the grid window and the
// panel start: quick pick, quick play, a game, the matches and the numbers.
namespace keno {

void QuickPick();
void QuickPlay();
void PlayKeno();
void MatchNumbers();
void GetMatches();
void DisplayNumbers();

}  // namespace keno
