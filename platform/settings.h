#pragma once
// The program's one optional settings file, kenoplay.conf in the user's
// configuration folder ($XDG_CONFIG_HOME/kenoplay, else ~/.config/kenoplay).
// The program only reads it, once, at the first look-up. Each line is
// key=value; blank lines and lines starting with '#' are skipped. A missing
// file, key or empty value gives the fallback.
#include <string>
#include <string_view>

namespace platform {

std::string Setting(std::string_view key, std::string_view fallback);

// Tests: read the file from this folder at the next look-up ("" for the
// user's configuration folder again).
void SetSettingsFolderForTests(const std::string& folder);

}  // namespace platform
