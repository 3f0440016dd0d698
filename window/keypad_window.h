#pragma once
// The on-screen keypad "frmNumberEntry": ten digit keys, Back, Enter, Clear
// and Quit, typing into the text box its owner registered as the keypad
// target. Enter, and a digit for a box that holds two characters already,
// press the owner's Add Number; a hidden button types the hidden word and
// presses the owner's Update.
#include <array>
#include <string>
#include <string_view>

#include "engine/types.h"
#include "platform/form.h"

namespace window {

class KeypadWindow : public platform::Form {
 public:
  static constexpr std::string_view kName = "frmNumberEntry";
  using KeyArray = std::array<platform::Control*, 13>;

  KeypadWindow();

  void AddKenoText(platform::Control& txtOut, const std::string& new_text);
  void AddText(platform::Control& txtOut, const std::string& more_text);
  void BackspaceText(platform::Control& txtOut);
  void ClearText(platform::Control& txtOut);
  void PutTextString(platform::Control& txtOut, const std::string& new_text);
  void RemoteAddKenoNumber(platform::Control& txtWhere);
  void RemoteUpdateKenoNumber(platform::Control& txtWhere);
  // The command of key cmdSource(index), from its caption's key letter.
  std::string TranslateKeys(const KeyArray& cmdSource, keno::Int16 index);

  // How many letters of the hidden word the hidden button has typed.
  keno::Int16 HiddenLetterIndex = 0;

 private:
  void cmdKeys_Click(int index);
  void cmdTovik_Click();
  platform::Control* OwnTarget();
  void FocusKeypad();

  KeyArray Keys{};
};

}  // namespace window
