#pragma once
// The player-number dialog "frmInput": numbers are added one at a time to a
// sorted list of at most 10 different numbers from 1 to 80, and Update makes
// them the player numbers. It owns the on-screen keypad while it is open,
// and its Update with the hidden word shows or hides the main window's
// Secret button.
#include <string_view>

#include "engine/types.h"
#include "platform/form.h"
#include "window/keypad_owner.h"

namespace window {

class InputDialog : public platform::Form, public KeypadOwner {
 public:
  static constexpr std::string_view kName = "frmInput";
  InputDialog();

  void Form_Load() override;
  void Form_QueryUnload(int& cancel, int cause) override;
  void Form_Unload(int& cancel) override;

  void ClearListNumbers();
  // Resets the game's number state after a stored number that is no keno
  // number.
  void RemoveAllNumbers();
  // The entries of the list become the player numbers, as many spots as
  // entries.
  void UpdateListNumbers(platform::Control& numlist);
  void cmdAddNumber_Click() override;
  // Lists the number unless it is listed already or outside 1 to 80; neither
  // sorts nor looks at the list's size.
  void AddListNumber(keno::Int16 number);
  void cmdGetCurrentNumbers_Click();
  void cmdUpdate_Click() override;

 private:
  void txtNumber_Change();
  void cmdRemoveNumber_Click();
  void cmdClearNumbers_Click();
  void cmdKeypad_Click();
  void cmdDone_Click();
  void ToggleSecretButton();
  void Status(const char* text);
};

}  // namespace window
