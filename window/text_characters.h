#pragma once
// Texts of the text boxes counted and cut by characters, not by the bytes of
// their UTF-8 encoding, so that a typed or pasted letter outside ASCII is
// never split.
#include <string>
#include <vector>

namespace window {

inline bool ContinuesCharacter(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

inline int TextLength(const std::string& text) {
  int n = 0;
  for (char c : text) n += ContinuesCharacter(c) ? 0 : 1;
  return n;
}

inline std::string WithoutLastCharacter(std::string text) {
  while (!text.empty() && ContinuesCharacter(text.back())) text.pop_back();
  if (!text.empty()) text.pop_back();
  return text;
}

inline std::vector<std::string> Characters(const std::string& text) {
  std::vector<std::string> out;
  for (char c : text) {
    if (ContinuesCharacter(c) && !out.empty()) out.back() += c;
    else out.emplace_back(1, c);
  }
  return out;
}

}  // namespace window
