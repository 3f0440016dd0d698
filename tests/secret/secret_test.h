#pragma once
// A started game with the hidden panel open, every caption of the panel's
// and the winning-number dialog's status lines recorded.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/game_state.h"
#include "platform/app.h"
#include "secret/secret_panel.h"
#include "tests/support/game_test.h"

namespace testing_support {

class SecretTest : public GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    onCaption = [this](const platform::Control& c, const std::string& text) {
      if (c.name() != "lblStatus" || text.empty()) return;
      if (c.form().name() == "frmSecret") panelTexts.push_back(text);
      if (c.form().name() == "frmSecretInput") dialogTexts.push_back(text);
      if (onStatus) onStatus(c.form().name(), text);
    };
  }

  // Starts the game and opens the panel through the main window's Secret button.
  bool OpenPanel() {
    if (!StartQuickly()) return false;
    KenoControl("cmdSecret").click();
    statusTexts.clear();
    return Panel().loaded();
  }
  static secret::SecretPanel& Panel() { return platform::TheForm<secret::SecretPanel>(); }
  static platform::Control& PanelControl(std::string_view name) { return Panel().control(name); }
  void Press(std::string_view button) { PanelControl(button).click(); }
  std::string PanelStatus() { return PanelControl("lblStatus").caption(); }

  // The texts shown on the status lines of the panel and the dialog, in order.
  std::vector<std::string> panelTexts;
  std::vector<std::string> dialogTexts;
  // Runs on every text shown on any window's status line, with the window's name.
  std::function<void(const std::string& window, const std::string& text)> onStatus;
};

}  // namespace testing_support
