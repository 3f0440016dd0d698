/*
 * Looks up text settings by key and hands back the caller's fallback when a key is absent or its
 * value is empty. The first look-up parses the file into a map that later ones search without
 * touching the disk. Choosing another folder drops that map, so the next look-up parses again.
 */
#include "platform/settings.h"

#include <cstdlib>
#include <fstream>
#include <map>
#include <optional>

namespace platform {

namespace {

struct Settings {
  std::optional<std::map<std::string, std::string, std::less<>>> values;
  std::string folder;  // set by tests
};

Settings& S() {
  static Settings s;
  return s;
}

std::string ConfigFolder() {
  if (!S().folder.empty()) return S().folder;
  if (const char* xdg = std::getenv("XDG_CONFIG_HOME"); xdg && *xdg) return std::string(xdg) + "/kenoplay";
  if (const char* home = std::getenv("HOME"); home && *home) return std::string(home) + "/.config/kenoplay";
  return {};
}

std::string Trim(const std::string& s) {
  const auto first = s.find_first_not_of(" \t\r");
  if (first == std::string::npos) return {};
  return s.substr(first, s.find_last_not_of(" \t\r") - first + 1);
}

void Read() {
  // The map is created before any folder or file is tried, so a failed read also counts as done
  // and is not repeated.
  auto& values = S().values.emplace();
  const std::string folder = ConfigFolder();
  if (folder.empty()) return;
  std::ifstream in(folder + "/kenoplay.conf");
  std::string line;
  // A settings file holds a few short lines; anything longer is not one.
  for (int n = 0; n < 1000 && std::getline(in, line); ++n) {
    if (line.size() > 4096) continue;
    const std::string t = Trim(line);
    if (t.empty() || t[0] == '#') continue;
    const auto eq = t.find('=');
    if (eq == std::string::npos) continue;
    // The split is at the first '=': a=b=c gives key a and value b=c. A repeated key keeps its
    // later value.
    values[Trim(t.substr(0, eq))] = Trim(t.substr(eq + 1));
  }
}

}  // namespace

std::string Setting(std::string_view key, std::string_view fallback) {
  if (!S().values) Read();
  const auto it = S().values->find(key);
  if (it == S().values->end() || it->second.empty()) return std::string(fallback);
  return it->second;
}

void SetSettingsFolderForTests(const std::string& folder) {
  S().folder = folder;
  S().values.reset();
}

}  // namespace platform
