#include "secret/system_window.h"

#include "platform/app.h"

namespace secret {

SystemWindow::SystemWindow() : platform::Form("frmSystem") {
  setCaption("System");
  setStyle(platform::FormStyle::FixedDialog);
  move(2430, 1860, 6690, 5940);
  platform::Control& listing = add(platform::ControlKind::Label, "lblSystem", 120, 120, 6495, 5535);
  listing.setBorder(true);
  listing.setFont({"Courier New", 9.75, false, false});
  // The panel builds the listing, also when it has been closed meanwhile.
  listing.onClick = [] { platform::FormNamed("frmSecret").call("cmdSystem_Click"); };
}

}  // namespace secret
