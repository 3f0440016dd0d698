#pragma once
// The results window "frmResults": the results text and the match percentage,
// shown for a counted pause after every evaluated game.
#include <string_view>

#include "engine/types.h"
#include "platform/form.h"

namespace window {

class ResultsWindow : public platform::Form {
 public:
  static constexpr std::string_view kName = "frmResults";
  ResultsWindow();

  void Form_Load() override;
  void Form_QueryUnload(int& cancel, int cause) override;
  void Form_Click() override;
  void Form_KeyPress(int& keyAscii) override;

  // The sum over this window's finished pauses of their level plus one.
  keno::Int32 WindowDelayCount = 0;

 private:
  void kill_delay();
};

}  // namespace window
