/*
 * Builds three fixed Help windows in code, with size, pictures and Ok button set up in the
 * constructors. The About window outlives its Ok, while the dedication and rating windows are
 * unloaded by theirs. The application line put together here also heads the Information window.
 */
#include "window/help_windows.h"

#include "engine/game_state.h"
#include "platform/app.h"

namespace window {

using platform::Control;
using platform::ControlKind;

namespace {

const platform::FontSpec kOkFont{"Times New Roman", 9.75, true, false};

}  // namespace

// Starts from a std::string because two string literals cannot be joined with +; the literals
// after it rely on that order.
std::string ApplicationLine() {
  return std::string(keno::kProductTitle) + " for " + "Windows 95" + " " + "Version 6.0b" + " " + "Standard Edition";
}

AboutWindow::AboutWindow() : platform::Form(std::string(kName)) {
  setStyle(platform::FormStyle::FixedDialog, false);
  move(2100, 1935, 7920, 4860);
  setFont(kOkFont);
  setPicture(":/pictures/about.png");
  Control& ok = add(ControlKind::CommandButton, "cmdOkay", 5520, 3240, 1215, 495);
  ok.setCaption("&Ok");
  ok.setDefault(true);
  // Hidden, not unloaded: the next showing finds the window as it was.
  ok.onClick = [this] { hide(); };
}

void AboutWindow::Form_Load() { setCaption("About " + ApplicationLine()); }

HelpDedicationWindow::HelpDedicationWindow() : platform::Form(std::string(kName)) {
  setCaption("Dedication");
  setStyle(platform::FormStyle::FixedDialog, false);
  setShowInTaskbar(false);
  move(2370, 2700, 6720, 3210);
  struct Picture {
    const char* name;
    int top, height;
    const char* resource;
  };
  // Tops and heights are placed by hand so that the pictures stack: the last one ends at 2040 +
  // 495 = 2535, which leaves 105 above the Ok button at 2640. A taller picture needs the rows
  // below it, the button and the window height moved too.
  static const Picture kPictures[] = {
      {"imgTitle", 120, 420, ":/pictures/dedication_title.png"},
      {"imgName", 600, 735, ":/pictures/dedication_name.png"},
      {"imgDate", 1440, 495, ":/pictures/dedication_date.png"},
      {"imgPhrase", 2040, 495, ":/pictures/dedication_phrase.png"},
  };
  for (const Picture& p : kPictures) {
    Control& image = add(ControlKind::Image, p.name, 120, p.top, 6495, p.height);
    image.setBorder(true);
    image.setPicture(p.resource);
  }
  Control& ok = add(ControlKind::CommandButton, "cmdOK", 120, 2640, 6495, 495);
  ok.setCaption("&Ok");
  ok.setFont(kOkFont);
  ok.setDefault(true);
  ok.onClick = [this] { platform::Unload(*this); };
}

HelpRatingWindow::HelpRatingWindow() : platform::Form(std::string(kName)) {
  setCaption("Voluntary Game Rating System Compliance");
  setStyle(platform::FormStyle::FixedDialog, false);
  move(2865, 2460, 6285, 4755);
  setPicture(":/pictures/rating.png");
  Control& ok = add(ControlKind::CommandButton, "cmdOK", 4200, 3240, 1215, 495);
  ok.setCaption("&Ok");
  ok.setFont(kOkFont);
  ok.onClick = [this] { platform::Unload(*this); };
}

}  // namespace window
