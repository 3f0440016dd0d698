#include "secret/system_window.h"

#include "platform/app.h"
#include "secret/secret_panel.h"

namespace secret {

SystemWindow::SystemWindow() : platform::Form(std::string(kName)) {
  setCaption("System");
  setStyle(platform::FormStyle::FixedDialog);
  move(2430, 1860, 6690, 5940);
  platform::Control& listing = add(platform::ControlKind::Label, "lblSystem", 120, 120, 6495, 5535);
  listing.setBorder(true);
  listing.setFont({"Courier New", 9.75, false, false});
  // The panel builds the listing, also when it has been closed meanwhile.
  listing.onClick = [] { platform::TheForm<SecretPanel>().cmdSystem_Click(); };
}

}  // namespace secret
