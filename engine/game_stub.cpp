// Placeholders until the game operations are built.
#include "engine/game.h"

namespace keno {

void QuickPick() {}
void QuickPlay() {}
void PlayKeno() {}
void MatchNumbers() {}
void GetMatches() {}
void DisplayNumbers() {}

}  // namespace keno
