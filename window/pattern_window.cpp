/*
 * Lets the player choose the pattern the engine uses, with one option table driving the controls,
 * the selection and the reading back. Loading remembers the engine's pattern and selects its
 * option. Selecting another option changes nothing in the engine until Done stores it and unloads
 * the window. Unloading then compares the engine's pattern with the remembered one and drops the
 * winning numbers if they differ.
 */
#include "window/pattern_window.h"

#include "engine/game_state.h"
#include "engine/pattern.h"
#include "platform/app.h"

namespace window {

using platform::ControlKind;

namespace {

struct PatternOption {
  const char* control;
  const char* caption;
  const char* pattern;
};

// In the order Done looks at them.
const PatternOption kOptions[] = {
    {"optTop", "&Top", "Top"},          {"optBottom", "&Bottom", "Bottom"},    {"optLeft", "&Left", "Left"},
    {"optRight", "&Right", "Right"},    {"optOdd", "&Odd", "Odd"},             {"optEven", "&Even", "Even"},
    {"optRows", "Ro&ws", "Rows"},       {"optColumns", "&Columns", "Columns"}, {"optNone", "&None", "None"},
};

}  // namespace

PatternWindow::PatternWindow() : platform::Form(std::string(kName)) {
  setCaption("Pattern Play");
  setStyle(platform::FormStyle::FixedDialog);
  move(4200, 1860, 2280, 5295);
  platform::Control& frame = add(ControlKind::Frame, "fraPattern", 120, 120, 2055, 4455);
  frame.setCaption("Patterns");
  // Option n sits at 240 + 480 * n: the ninth starts at 4080 and ends at 4335, inside the frame's
  // height of 4455. A tenth would start at 4560, outside it.
  int top = 240;
  for (const PatternOption& o : kOptions) {
    add(ControlKind::OptionButton, o.control, 120, top, 1775, 255, &frame).setCaption(o.caption);
    top += 480;
  }
  platform::Control& done = add(ControlKind::CommandButton, "cmdDone", 120, 4680, 2055, 495);
  done.setCaption("&Done");
  done.onClick = [this] { cmdDone_Click(); };
  defineProcedure("ShowCurrentPattern", [this] { ShowCurrentPattern(keno::GetPattern()); });
}

void PatternWindow::Form_Load() {
  PatternAtLoad = keno::GetPattern();
  ShowCurrentPattern(PatternAtLoad);
}

void PatternWindow::ShowCurrentPattern(const std::string& pattern) {
  for (const PatternOption& o : kOptions) {
    if (pattern == o.pattern) {
      // Done tests for nonzero, so -1 counts as selected there.
      control(o.control).setValue(-1);
      return;
    }
  }
  platform::MsgBox("Unknown pattern: [" + pattern + "]", platform::kCritical, keno::kProductTitle);
}

void PatternWindow::cmdDone_Click() {
  for (const PatternOption& o : kOptions) {
    if (control(o.control).value() != 0) {
      keno::SetPattern(o.pattern);
      break;
    }
  }
  // The pattern must be stored before this, because Form_Unload compares it with PatternAtLoad:
  // "Top" to "Odd" invalidates the winning numbers, "Top" to "Top" keeps them.
  platform::Unload(*this);
}

void PatternWindow::Form_Unload(int&) {
  if (keno::GetPattern() != PatternAtLoad) keno::SetWinningNumbersValid(keno::kFalse);
}

}  // namespace window
