#pragma once
// The hidden word of the player-number dialog: typed there and pressed with
// Update, it shows or hides the main window's Secret button. It comes from
// the settings file (key InputWord), "Tovik" when that has none.
#include <string>

#include "platform/settings.h"

namespace window {

inline std::string InputWord() { return platform::Setting("InputWord", "Tovik"); }

}  // namespace window
