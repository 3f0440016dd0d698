#pragma once
// The winning-number dialog "frmSecretInput": the tester types the 20
// winning numbers of the next evaluation instead of drawing them. It owns
// the on-screen keypad while it is open, and every status text it has is
// reported, so with the status display off it shows none.
#include <string>
#include <string_view>

#include "engine/game_state.h"
#include "platform/form.h"
#include "window/keypad_owner.h"

namespace secret {

class SecretInputWindow : public platform::Form, public window::KeypadOwner {
 public:
  static constexpr std::string_view kName = "frmSecretInput";
  SecretInputWindow();

  void Form_Load() override;
  void Form_QueryUnload(int& cancel, int cause) override;

  // Hands exactly 20 numbers of 1 to 80 to the engine; anything else is
  // refused after its box.
  void StoreWinningNumbers(const keno::NumberArray& array);
  // The keypad presses these two by name; once the dialog has closed they do
  // nothing.
  void cmdAddNumber_Click() override;
  void AddListNumber(keno::Int16 number);
  void cmdUpdate_Click() override;

 private:
  void Report(const std::string& text);
  void txtNumber_Change();
  void cmdRemoveNumber_Click();
  void cmdClearNumbers_Click();
  void cmdKeypad_Click();
  void cmdDone_Click();
  // Hides the dialog and hands the focus back to the main window.
  void HideForKeno();
};

}  // namespace secret
