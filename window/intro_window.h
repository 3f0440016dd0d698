#pragma once
// The start-up window "frmBitmapIntro": the terms with Agree, Disagree and
// Unsure. Agree runs the logo animation and then the start-up screens, one
// after another, and finally the main window.
#include <string_view>

#include "engine/types.h"
#include "platform/form.h"

namespace window {

class IntroWindow : public platform::Form {
 public:
  static constexpr std::string_view kName = "frmBitmapIntro";
  IntroWindow();

  void Form_Load() override;
  void Form_QueryUnload(int& cancel, int cause) override;

  void cmdAgree_Click();
  void cmdDisagree_Click();
  void cmdUnsure_Click();

  // The animation's procedures; places and steps are in twips.
  static keno::Int32 GetStep(keno::Int32 n);
  static void HideAllControls(platform::Form& where);
  static void KenoEffect3DX2(platform::Control& control_normal, platform::Control& control_3D,
                             platform::Control& control_6D, keno::Int32 wait3DX2);
  static void SmallDelay(keno::Int32 delay);
  static void Zoom(platform::Control& what, keno::Int32 xdest, keno::Int32 ydest, keno::Int32 xystep);
  static void MoveControl(platform::Control& what, keno::Int32 xindex, keno::Int32 yindex);
  static void CenterControl(platform::Control& what, platform::Form& where);
  // Slide picKeno to a place, or by an offset, one twip at a time; then the
  // program ends.
  void MoveKenoLogo(keno::Int32 xdest, keno::Int32 ydest);
  void MoveKenoLogoRelative(keno::Int32 X, keno::Int32 Y);

 private:
  void SlideKenoLogo(keno::Int32 xdest, keno::Int32 ydest);
};

}  // namespace window
