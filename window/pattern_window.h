#pragma once
// The pattern chooser "frmPattern": nine options and a Done button.
#include <string>
#include <string_view>

#include "platform/form.h"

namespace window {

class PatternWindow : public platform::Form {
 public:
  static constexpr std::string_view kName = "frmPattern";
  PatternWindow();

  void Form_Load() override;
  void Form_Unload(int& cancel) override;
  // Selects the option of the pattern name; any other name is reported.
  void ShowCurrentPattern(const std::string& pattern);

 private:
  void cmdDone_Click();
  std::string PatternAtLoad;
};

}  // namespace window
