/*
 * Shows the start-up screens, each of which runs its own pause inside Form_Load, so loading one
 * does not finish until the pause is over. Clicks and keys reach the screen while the pause runs
 * and end it early through kill_delay. The dedication and rating screens also watch for a mouse
 * press with all three modifier keys held, and record it in the shared start-up flags before
 * control goes back to the pause.
 */
#include "window/startup_screens.h"

#include "platform/app.h"
#include "window/hidden_windows.h"
#include "window/startup_state.h"
#include "window/window_pause.h"

namespace window {

using platform::Control;
using platform::ControlKind;

const char* const kSecretBonusGameText =
    "Welcome to Ostrel's Tic Tac Toe for Windows\r"
    "95.  By the way, you have found a secret\r"
    "part of Ostrel's Keno Game for Windows 95. \r"
    "This game is really cool.  Hope you like\r"
    "it.  Here is a tip: the computer is     \r"
    "ruthless and will stop at nothing to win, \r"
    "so be careful.  Copyright \u00A9 1996-1997\r"
    "Ostrel Quarrendy and Orvik Softworks.\r"
    "All rights reserved.";

WaitingScreen::WaitingScreen(std::string name) : platform::Form(std::move(name)) {
  setStyle(platform::FormStyle::FixedDialog, false);
  // Any key ends the wait, whichever control has the focus.
  setKeyPreview(true);
}

// The screen has to be shown first, since the pause runs right here. Level 0 makes it a single
// loop of 30000 passes, just under the 30001 that WindowDelay refuses. The closing level 3 call
// starts no loop, but it does store its limit of 0 in WindowDelayLimit.
void WaitingScreen::Form_Load() {
  show();
  WindowDelayLimit = 30000;
  WindowLongWait = 0;
  (void)WindowDelay(WindowDelayLimit, WindowLongWait, WindowDelayCount);
  (void)WindowDelay(0, 3, WindowDelayCount);
}

void WaitingScreen::Form_QueryUnload(int& cancel, int cause) {
  // Only a close by the user is turned into an early end of the wait. The end of the session or
  // the Task Manager ends the whole program, and other causes leave cancel alone, so the screen
  // closes.
  switch (cause) {
    case platform::kCloseByUser:
      // The sequence closes the screen itself once its wait is over.
      cancel = 1;
      kill_delay();
      break;
    case platform::kCloseBySessionEnd:
    case platform::kCloseByTaskManager: platform::End();
    default: break;
  }
}

void WaitingScreen::Form_Click() { kill_delay(); }

void WaitingScreen::Form_KeyPress(int&) { kill_delay(); }

void WaitingScreen::kill_delay() { KillDelay(); }

// This assigns the control's only onClick handler, so a control that needs another click action
// must set it afterwards and end the wait itself.
void WaitingScreen::EndWaitOnClick(Control& c) { c.onClick = [this] { kill_delay(); }; }

AgreeScreen::AgreeScreen() : WaitingScreen(std::string(kName)) {
  setCaption("Agreement of Terms -- Thank You");
  move(3990, 2145, 4230, 4605);

  Control& thanks = add(ControlKind::Label, "lblThanks", 0, 120, 4215, 1095);
  thanks.setBorder(true);
  thanks.setForeColor(platform::Rgb(128, 0, 128));  // purple
  thanks.setCaption(
      "Thank you for choosing this program as a means of entertainment.  It should provide enjoyment for "
      "people who like playing Keno.  I tried to make it as user friendly as possible.  If anyone has any "
      "additional suggestions, please feel free to email me at: ostrel@example.org");
  EndWaitOnClick(thanks);

  Control& game = add(ControlKind::Image, "imgVTS", 0, 1320, 4215, 945);
  game.setBorder(true);
  game.setPicture(":/pictures/tictactoe_logo.png");
  EndWaitOnClick(game);
  game.onDblClick = [this] { kill_delay(); };

  Control& sponsor = add(ControlKind::Label, "lblSponsor", 0, 2400, 4215, 255);
  sponsor.setBorder(true);
  sponsor.setFont({"Terminal", 9, false, false});
  sponsor.setCaption("Brought to you by: ");
  EndWaitOnClick(sponsor);

  Control& maker = add(ControlKind::PictureBox, "picOrvikLogo", 0, 2760, 4215, 1815);
  maker.setBorder(true);  // a picture box's own frame
  maker.setPicture(":/pictures/maker_logo.png");
  EndWaitOnClick(maker);
  maker.onDblClick = [this] { kill_delay(); };
  maker.onKeyPress = [this](int&) { kill_delay(); };
}

DedicationScreen::DedicationScreen() : WaitingScreen(std::string(kName)) {
  setCaption("Dedication");
  move(2640, 3105, 6525, 2625);
  struct Picture {
    const char* name;
    int top, width, height;
    const char* resource;
  };
  static const Picture kPictures[] = {
      {"imgTitle", 120, 6500, 415, ":/pictures/dedication_title.png"},
      {"imgName", 600, 6495, 735, ":/pictures/dedication_name.png"},
      {"imgDate", 1440, 6495, 495, ":/pictures/dedication_date.png"},
      {"imgPhrase", 2040, 6495, 495, ":/pictures/dedication_phrase.png"},
  };
  // The tops leave a gap between neighbours: imgTitle ends at 120 + 415 = 535 and imgName starts
  // at 600. A changed height means moving the pictures below it.
  for (const Picture& p : kPictures) {
    Control& image = add(ControlKind::Image, p.name, 0, p.top, p.width, p.height);
    image.setBorder(true);
    image.setPicture(p.resource);
    EndWaitOnClick(image);
  }
  // onClick carries no key state, so the gesture needs the mouse-down event. A plain click on the
  // picture still just ends the wait.
  control("imgName").onMouseDown = [this](int button, int shift, int, int) { imgName_MouseDown(button, shift); };
}

void DedicationScreen::imgName_MouseDown(int, int shift) {
  // A shift of 7 passes, while 3 or 6 lacks one of the keys and returns.
  if (!AllThreeKeys(shift)) return;
  RatingEngaged = keno::kTrue;
  setCaption("Voluntary Rating System Engaged");
  kill_delay();
}

RatingScreen::RatingScreen() : WaitingScreen(std::string(kName)) {
  setCaption("Voluntary Game Rating System Compliance");
  move(2865, 2460, 6285, 4755);
  setPicture(":/pictures/rating.png");
}

void RatingScreen::Form_MouseDown(int, int shift, int, int) {
  if (!AllThreeKeys(shift)) return;
  setCaption("Secret Game Activated");
  // The pause is ended first, but a press delivered from inside its loop lets that loop go on only
  // when this handler returns. By then the message has been shown, SecretGameActive is set and the
  // game's window is up.
  kill_delay();
  platform::MsgBox(kSecretBonusGameText, platform::kInformation, "Secret Bonus Game");
  SecretGameActive = keno::kTrue;
  secret_game_view().show();
}

}  // namespace window
