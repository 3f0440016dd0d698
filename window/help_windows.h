#pragma once
// The Help menu's picture windows: "frmAbout", which its Ok only hides,
// and the dedication and rating help windows "frmHelpDedication" and
// "frmHelpRating", which their Ok unloads.
#include <string_view>

#include "platform/form.h"

namespace window {

// The product and edition as the About and Information windows name them.
std::string ApplicationLine();

class AboutWindow : public platform::Form {
 public:
  static constexpr std::string_view kName = "frmAbout";
  AboutWindow();
  void Form_Load() override;
};

class HelpDedicationWindow : public platform::Form {
 public:
  static constexpr std::string_view kName = "frmHelpDedication";
  HelpDedicationWindow();
};

class HelpRatingWindow : public platform::Form {
 public:
  static constexpr std::string_view kName = "frmHelpRating";
  HelpRatingWindow();
};

}  // namespace window
