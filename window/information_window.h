#pragma once
// The Information window "frmInformation": the application line and the
// memory report, built afresh at every fill; a click on the window fills it
// again.
#include <string_view>

#include "platform/form.h"

namespace window {

class InformationWindow : public platform::Form {
 public:
  static constexpr std::string_view kName = "frmInformation";
  InformationWindow();

  // The fill; the main window's menu item runs it before showing the window.
  void Form_Click() override;

  static void ClearInformation(platform::Control& txtDestination);
  static void LoadApplicationInformation(platform::Control& txtDestination);
};

}  // namespace window
