/*
 * Presents the terms and decides how the program goes on. Agreeing plays the logo animation,
 * unloads this window and runs the start-up screens one after another, then shows the main window
 * unless the secret game has taken over. Disagreeing, or closing the window, ends the program. The
 * animation has no timer: it moves controls step by step and pumps the message loop between steps,
 * so its speed depends on how fast those passes run.
 */
#include "window/intro_window.h"

#include <algorithm>
#include <climits>
#include <cstdint>

#include "engine/main_window.h"
#include "platform/app.h"
#include "platform/convert.h"
#include "platform/error.h"
#include "window/startup_screens.h"
#include "window/startup_state.h"

namespace window {

using keno::Int32;
using platform::Control;
using platform::ControlKind;

namespace {

const platform::FontSpec kButtonFont{"MS Sans Serif", 8.25, true, false};

// Places are worked out in 64 bits, so that no step overflows, and kept to
// what a control can hold.
Int32 Fit(std::int64_t v) { return static_cast<Int32>(std::clamp<std::int64_t>(v, INT_MIN, INT_MAX)); }

void MoveTo(Control& what, std::int64_t x, std::int64_t y) { what.move(Fit(x), Fit(y), what.width(), what.height()); }

// Shows a start-up screen, whose Load holds it for its wait, and unloads it.
template <class Screen>
void ShowScreen() {
  Screen& screen = platform::TheForm<Screen>();
  screen.show();
  platform::Unload(screen);
}

}  // namespace

IntroWindow::IntroWindow() : platform::Form(std::string(kName)) {
  setCaption("Welcome to Ostrel's Keno for Windows 95");
  setStyle(platform::FormStyle::FixedDialog, false);
  move(2400, 1230, 6645, 7050);

  Control& welcome = add(ControlKind::Image, "imgWelcome", 0, 120, 6615, 1215);
  welcome.setBorder(true);
  welcome.setPicture(":/pictures/welcome.png");
  Control& disclaimer = add(ControlKind::Image, "imgDisclaimer", 0, 5040, 6615, 1305);
  disclaimer.setBorder(true);
  disclaimer.setPicture(":/pictures/disclaimer.png");

  static const ButtonRow<IntroWindow> kButtons[] = {
      {"cmdDisagree", "&Disagree", 120, 6480, &IntroWindow::cmdDisagree_Click},
      {"cmdUnsure", "&Unsure", 2280, 6480, &IntroWindow::cmdUnsure_Click},
      {"cmdAgree", "&Agree", 4440, 6480, &IntroWindow::cmdAgree_Click},
  };
  addButtons(kButtons, 2055, 495);
  for (const auto& b : kButtons) control(b.name).setFont(kButtonFont);
  control("cmdDisagree").setCancel(true);
  control("cmdAgree").setDefault(true);

  // The logo the animation slides, starting across the window's top-left
  // corner; the second logo picture stands where the slides end.
  Control& logo = add(ControlKind::Image, "imgKeno", -1560, -1800, 2475, 2955);
  logo.setPicture(":/pictures/keno_logo.png");
  logo.setVisible(false);
  Control& logo3D = add(ControlKind::PictureBox, "picKeno3D", 2080, 1800, 2475, 2955);
  logo3D.setPicture(":/pictures/keno_logo_3d.png");
  logo3D.setVisible(false);
  Control& logo6D = add(ControlKind::PictureBox, "picKeno6D", 2080, 1800, 2535, 3015);
  logo6D.setBorder(true);
  logo6D.setPicture(":/pictures/keno_logo_3d.png");
  logo6D.setVisible(false);
  Control& plain = add(ControlKind::PictureBox, "picKeno", -1560, -1800, 2535, 3015);
  plain.setBorder(true);
  plain.setPicture(":/pictures/keno_logo.png");
  plain.setVisible(false);
}

void IntroWindow::Form_Load() {
  // Shown within Load because a button of a window that is not yet visible cannot take the focus.
  show();
  control("cmdAgree").setFocus();
}

void IntroWindow::Form_QueryUnload(int& cancel, int cause) {
  switch (cause) {
    case platform::kCloseByUser:
      // Closing the terms is declining them.
      cancel = 1;
      // This unloads the window and ends the program itself, so the close that led here is
      // cancelled first.
      cmdDisagree_Click();
      break;
    case platform::kCloseBySessionEnd:
    case platform::kCloseByTaskManager: platform::End();
    default: break;
  }
}

void IntroWindow::cmdAgree_Click() {
  // Cleared before the screens run, since both are read after them: the first decides whether the
  // rating screen follows, the second whether the main window is left out.
  RatingEngaged = keno::kFalse;
  SecretGameActive = keno::kFalse;
  HideAllControls(*this);
  Control& logo = control("imgKeno");
  Control& logo3D = control("picKeno3D");
  Control& logo6D = control("picKeno6D");
  // Three slides, each relative to where the one before ended: from (-1560, -1800) to (3960,
  // 3720), back to (320, 80), then to (2080, 1800). That is the place of picKeno3D and picKeno6D,
  // so the picture swap that follows happens on the spot. A change to a distance, a step or the
  // starting place must keep this end point.
  Zoom(logo, 5500, 5500, 40);
  Zoom(logo, -3600, -3600, -40);
  Zoom(logo, 1740, 1700, 40);
  KenoEffect3DX2(logo, logo3D, logo6D, 5000);
  SmallDelay(15000);
  logo6D.setVisible(true);
  logo3D.setVisible(true);
  logo.setVisible(true);
  for (Control* c : {&logo6D, &logo3D, &logo}) {
    // From (2080, 1800) this ends at (8580, 8300), beyond the window's 6645 by 7050, so the
    // pictures leave the view one by one.
    Zoom(*c, 6500, 6500, 50);
    SmallDelay(2500);
  }
  // The window is finished with here; what follows uses the shared flags and other windows, none
  // of its controls.
  platform::Unload(*this);
  ShowScreen<AgreeScreen>();
  ShowScreen<DedicationScreen>();
  if (RatingEngaged == keno::kTrue) ShowScreen<RatingScreen>();
  if (SecretGameActive == keno::kFalse) keno::Keno().show();
}

void IntroWindow::cmdDisagree_Click() {
  hide();
  platform::MsgBox("Sorry, you must agree to use the program", platform::kInformation,
                   "Disagreement of Terms -- Sorry");
  platform::Unload(*this);
  platform::End();
}

void IntroWindow::cmdUnsure_Click() {
  platform::MsgBox(
      "Hmmm, this game is pretty cool.\r"
      "If you agree to the legal terms then give it a try and find out if you like it.",
      platform::kInformation, "Unsure about Terms -- Hmmm");
}

// The sign of the distance still to go. Its 0 on arrival lets one axis rest while the other moves
// on.
Int32 IntroWindow::GetStep(Int32 n) { return n < 0 ? -1 : n > 0 ? 1 : 0; }

void IntroWindow::HideAllControls(platform::Form& where) {
  for (int i = 0; i < where.controlCount(); ++i) {
    try {
      where.controlAt(i).setVisible(false);
    } catch (const platform::RuntimeError&) {
      // A control without Visible (a timer) is passed over.
    }
  }
}

// Swaps three pictures in place, with a wait before each swap, and leaves the last one showing.
void IntroWindow::KenoEffect3DX2(Control& control_normal, Control& control_3D, Control& control_6D,
                                 Int32 wait3DX2) {
  SmallDelay(wait3DX2);
  control_normal.setVisible(false);
  control_3D.setVisible(true);
  SmallDelay(wait3DX2);
  control_3D.setVisible(false);
  control_6D.setVisible(true);
}

void IntroWindow::SmallDelay(Int32 delay) {
  // Makes delay + 1 passes, so 0 still gives one and a negative delay none. The 64-bit counter
  // lets the loop end even for the largest 32-bit delay, where a 32-bit one would overflow.
  for (std::int64_t pass = 0; pass <= delay; ++pass) platform::DoEvents();
}

void IntroWindow::Zoom(Control& what, Int32 xdest, Int32 ydest, Int32 xystep) {
  what.setVisible(true);
  const std::int64_t left0 = what.left(), top0 = what.top();
  // Distances count from the starting place, and the slide stops at the first step past the
  // target. From (320, 80) with 1740, 1700 and step 40 the target is (2059, 1779): 43 diagonal
  // steps reach (2040, 1800), and one more along x ends at (2080, 1800).
  const std::int64_t X = left0 + xdest - 1, Y = top0 + ydest - 1;
  std::int64_t x = left0, y = top0;
  auto step = [&](bool alongX, bool alongY) {
    if (alongX) x += xystep;
    if (alongY) y += xystep;
    MoveTo(what, x, y);
    platform::DoEvents();
  };
  // Diagonal steps until the axis with the smaller target coordinate is
  // past it, then steps along the other axis. A step of the wrong sign (or
  // none) would never get there, so such a slide does not start.
  const bool longerX = Y < X;
  const bool back = longerX ? Y < top0 : X < left0;
  if (back ? xystep >= 0 : xystep <= 0) return;
  auto notPast = [back](std::int64_t v, std::int64_t target) { return back ? v >= target : v <= target; };
  if (longerX) {
    while (notPast(y, Y)) step(true, true);
    while (notPast(x, X)) step(true, false);
  } else {
    while (notPast(x, X)) step(true, true);
    while (notPast(y, Y)) step(false, true);
  }
}

void IntroWindow::MoveControl(Control& what, Int32 xindex, Int32 yindex) { MoveTo(what, xindex, yindex); }

void IntroWindow::CenterControl(Control& what, platform::Form& where) {
  const std::int64_t left = platform::CLng(where.width() / 2.0 - what.width() / 2.0);
  const std::int64_t top = platform::CLng(where.height() / 2.0 - what.height() / 2.0);
  for (std::int64_t x = what.left(); x != left;) {
    // Single units land exactly on the target, which the != test needs; a larger step could jump
    // over it and run on. Fit may shorten the distance but keeps its sign, and GetStep uses
    // nothing else.
    x += GetStep(Fit(left - x));
    MoveTo(what, x, what.top());
    platform::DoEvents();
  }
  for (std::int64_t y = what.top(); y != top;) {
    y += GetStep(Fit(top - y));
    MoveTo(what, what.left(), y);
    platform::DoEvents();
  }
}

// Takes a place in the window, not a distance as Zoom does. From (-1560, -1800) to (0, 0) it makes
// 1560 diagonal steps and then 240 down, and at the place itself it makes none.
void IntroWindow::SlideKenoLogo(Int32 xdest, Int32 ydest) {
  Control& logo = control("picKeno");
  logo.setVisible(true);
  std::int64_t x = logo.left(), y = logo.top();
  // Diagonally while both edges are short of the place, then along one axis.
  while (x != xdest || y != ydest) {
    x += GetStep(Fit(xdest - x));
    y += GetStep(Fit(ydest - y));
    MoveTo(logo, x, y);
    SmallDelay(10);
  }
}

// Hides the other controls first; the slide makes the logo visible again. The program ends when
// the logo arrives.
void IntroWindow::MoveKenoLogo(Int32 xdest, Int32 ydest) {
  HideAllControls(*this);
  SlideKenoLogo(xdest, ydest);
  platform::End();
}

void IntroWindow::MoveKenoLogoRelative(Int32 X, Int32 Y) {
  Control& logo = control("picKeno");
  // The distance is added in 64 bits and then limited, so a large one stops at the edge of the
  // 32-bit range instead of wrapping round.
  SlideKenoLogo(Fit(std::int64_t{logo.left()} + X), Fit(std::int64_t{logo.top()} + Y));
  platform::End();
}

}  // namespace window
