#pragma once
// The start-up screens that wait: the thank-you screen "frmBitmapAgree",
// the dedication screen "frmBitmapDedication" and the rating screen
// "frmRating". Each holds itself on screen for a counted pause that a click
// on it, on any of its pictures or labels, or a key ends.
#include <string_view>

#include "engine/types.h"
#include "platform/form.h"

namespace window {

class WaitingScreen : public platform::Form {
 public:
  explicit WaitingScreen(std::string name);

  void Form_Load() override;
  void Form_QueryUnload(int& cancel, int cause) override;
  void Form_Click() override;
  void Form_KeyPress(int& keyAscii) override;

  // The sum over this window's finished pauses of their level plus one.
  keno::Int32 WindowDelayCount = 0;

 protected:
  void kill_delay();
  // A click on the control ends the wait too.
  void EndWaitOnClick(platform::Control& c);
};

class AgreeScreen : public WaitingScreen {
 public:
  static constexpr std::string_view kName = "frmBitmapAgree";
  AgreeScreen();
};

class DedicationScreen : public WaitingScreen {
 public:
  static constexpr std::string_view kName = "frmBitmapDedication";
  DedicationScreen();

 private:
  void imgName_MouseDown(int button, int shift);
};

class RatingScreen : public WaitingScreen {
 public:
  static constexpr std::string_view kName = "frmRating";
  RatingScreen();

  void Form_MouseDown(int button, int shift, int x, int y) override;
};

// The lines of the box that the secret game greets the player with.
extern const char* const kSecretBonusGameText;

}  // namespace window
