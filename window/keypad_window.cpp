/*
 * Turns a press on a keypad button into a one-character command and carries that command out on
 * the text box registered as the keypad target. A digit is appended, "<" removes the last
 * character, "!" empties the box and "_" presses Add Number on the window that holds the box. The
 * command is read from the button's caption, so captions and translation have to change together.
 * The target is looked up anew at every press, while the count of hidden letters typed lasts from
 * one press to the next.
 */
#include "window/keypad_window.h"

#include "platform/app.h"
#include "platform/error.h"
#include "window/input_word.h"
#include "window/keypad_owner.h"
#include "window/text_characters.h"
#include "window/window_routines.h"

namespace window {

using platform::ControlKind;
using platform::FontSpec;

namespace {

// The owner is the window that holds the target text box; a window that
// does not own the keypad lacks the two procedures the keypad presses.
KeypadOwner& OwnerOf(platform::Control& box) {
  auto* owner = dynamic_cast<KeypadOwner*>(&box.form());
  // box.form() is known here as a plain Form, so the cast has to be checked at run time; a null
  // result becomes an error instead of a call through a null pointer.
  if (!owner) platform::Raise(platform::kNotSupported);
  return *owner;
}

}  // namespace

KeypadWindow::KeypadWindow() : platform::Form(std::string(kName)) {
  setCaption("Keno Keypad");
  setStyle(platform::FormStyle::FixedToolWindow, false);
  move(7935, 2160, 2310, 3105);
  setFont({"MS Sans Serif", 8.25, true, false});

  const FontSpec digit{"Times New Roman", 11.25, true, false};
  const FontSpec word{"Times New Roman", 8.25, true, false};
  struct Key {
    int index;
    const char* caption;
    int left, top;
    const FontSpec* font;  // nullptr: the window's
  };
  // In the order of the tab keys: Back stands left of 0.
  const Key keys[] = {
      {0, "&1", 120, 120, &digit},   {1, "&2", 840, 120, &digit},   {2, "&3", 1560, 120, &digit},
      {3, "&4", 120, 720, &digit},   {4, "&5", 840, 720, &digit},   {5, "&6", 1560, 720, &digit},
      {6, "&7", 120, 1320, &digit},  {7, "&8", 840, 1320, &digit},  {8, "&9", 1560, 1320, &digit},
      {10, "&Back", 120, 1920, &word}, {9, "&0", 840, 1920, &digit}, {11, "&Enter", 1560, 1920, nullptr},
      {12, "&Clear", 120, 2520, &word},
  };
  // k.index, not the position in the table, identifies a key: Back is the tenth row but has index
  // 10, and 0 follows it with index 9.
  for (const Key& k : keys) {
    platform::Control& key = add(ControlKind::CommandButton, "cmdKeys", k.left, k.top, 615, 495, nullptr, k.index);
    key.setCaption(k.caption);
    if (k.font) key.setFont(*k.font);
    // The index is copied into the handler because k and the table are gone by the time a click
    // arrives.
    key.onClick = [this, index = k.index] { cmdKeys_Click(index); };
  }
  platform::Control& hidden = add(ControlKind::CommandButton, "cmdTovik", 840, 2520, 615, 495);
  hidden.setVisible(false);
  hidden.onClick = [this] { cmdTovik_Click(); };
  platform::Control& quit = add(ControlKind::CommandButton, "cmdQuit", 1560, 2520, 615, 495);
  quit.setCaption("&Quit");
  quit.onClick = [] { HideNumberEntry(); };
}

// The target while its window is loaded. A closed owner gets no keys: the
// keypad hides itself instead.
platform::Control* KeypadWindow::OwnTarget() {
  platform::Control* target = GetKeypadTarget();
  if (target && target->form().loaded()) return target;
  HideNumberEntry();
  return nullptr;
}

void KeypadWindow::cmdKeys_Click(int index) {
  // Filled by control index, so Keys[9] is the 0 key although Back was created before it.
  for (int i = 0; i < static_cast<int>(Keys.size()); ++i) Keys[static_cast<size_t>(i)] = &control("cmdKeys", i);
  platform::Control* target = OwnTarget();
  if (!target) return;
  const std::string command = TranslateKeys(Keys, static_cast<keno::Int16>(index));
  PutTextString(*target, command);
}

void KeypadWindow::cmdTovik_Click() {
  platform::Control* target = OwnTarget();
  if (!target) return;
  const std::vector<std::string> letters = Characters(InputWord());
  platform::Control& hidden = control("cmdTovik");
  // With a word of n letters, presses 1 to n type letters 0 to n-1 and show each one as the
  // button's caption; press n+1 calls Update, blanks the caption and starts the word over.
  if (HiddenLetterIndex < static_cast<int>(letters.size())) {
    const std::string& letter = letters[static_cast<size_t>(HiddenLetterIndex)];
    AddText(*target, letter);
    hidden.setCaption(letter);
    ++HiddenLetterIndex;
    return;
  }
  RemoteUpdateKenoNumber(*target);
  hidden.setCaption("");
  HiddenLetterIndex = 0;
}

std::string KeypadWindow::TranslateKeys(const KeyArray& cmdSource, keno::Int16 index) {
  // The index is signed, so a negative value has to be refused before the cast to size_t would
  // turn it into a huge one.
  if (index < 0 || index >= static_cast<int>(cmdSource.size()) || !cmdSource[static_cast<size_t>(index)])
    platform::Raise(platform::kSubscriptOutOfRange);
  const std::string caption = cmdSource[static_cast<size_t>(index)]->caption();
  std::string letter = caption.substr(0, 1);
  // Skips the access-key mark: "&Back" gives "&", then "B", and so the command "<"; "&7" gives
  // "7".
  if (letter == "&") letter = caption.substr(1, 1);
  if (letter.size() == 1 && letter[0] >= '0' && letter[0] <= '9') return letter;
  // The empty command is not silent further on: PutTextString answers it with the "command faulty"
  // message.
  if (letter == "A" || letter == "D") return "";
  if (letter == "B") return "<";
  if (letter == "C") return "!";
  if (letter == "E") return "_";
  platform::MsgBox("Cannot translate command, command unknown", platform::kCritical, "TranslateKeys");
  return "";
}

void KeypadWindow::PutTextString(platform::Control& txtOut, const std::string& new_text) {
  if (new_text.size() == 1 && new_text[0] >= '0' && new_text[0] <= '9') AddKenoText(txtOut, new_text);
  else if (new_text == "<") BackspaceText(txtOut);
  else if (new_text == "!") ClearText(txtOut);
  else if (new_text == "_") RemoteAddKenoNumber(txtOut);
  else if (new_text.empty() || new_text == "&")
    platform::MsgBox("Cannot execute command, command faulty", platform::kCritical, "PutTextString");
  else
    platform::MsgBox("Cannot execute command, command unknown", platform::kCritical, "PutTextString");
}

void KeypadWindow::AddKenoText(platform::Control& txtOut, const std::string& new_text) {
  // The keypad never types a third digit: the two before it are added first.
  if (TextLength(txtOut.text()) >= 2) RemoteAddKenoNumber(txtOut);
  // AddText reads the box again, after the owner's handler has run. With "12" in the box, a press
  // on 3 first adds 12 and then appends "3" to whatever the handler left there.
  AddText(txtOut, new_text);
}

void KeypadWindow::AddText(platform::Control& txtOut, const std::string& more_text) {
  txtOut.setText(txtOut.text() + more_text);
}

void KeypadWindow::BackspaceText(platform::Control& txtOut) {
  const std::string text = txtOut.text();
  if (!text.empty()) txtOut.setText(WithoutLastCharacter(text));
}

void KeypadWindow::ClearText(platform::Control& txtOut) { txtOut.setText(""); }

void KeypadWindow::RemoteAddKenoNumber(platform::Control& txtWhere) {
  // The owner's handler runs to its end before the keypad asks for the focus back, so a focus
  // change made by the handler does not last while the keypad is visible.
  OwnerOf(txtWhere).cmdAddNumber_Click();
  FocusKeypad();
}

void KeypadWindow::RemoteUpdateKenoNumber(platform::Control& txtWhere) {
  OwnerOf(txtWhere).cmdUpdate_Click();
  FocusKeypad();
}

// The owner's handler may have hidden the keypad; a hidden window takes no
// focus.
void KeypadWindow::FocusKeypad() {
  if (visible()) setFocus();
}

}  // namespace window
