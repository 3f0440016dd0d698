#pragma once
// What the on-screen keypad needs of the dialog that owns it: its Add and
// Update buttons. The player-number and the winning-number dialogs own the
// keypad in turn; the keypad finds its owner through the window of its
// target text box.

namespace window {

class KeypadOwner {
 public:
  virtual void cmdAddNumber_Click() = 0;
  // Only the keypad's hidden button presses it.
  virtual void cmdUpdate_Click() = 0;

 protected:
  ~KeypadOwner() = default;
};

}  // namespace window
