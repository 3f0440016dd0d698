// Controls copy the face they drew last while nothing of their look
// changed. A window taken through state changes and back must look pixel
// for pixel like the same window built afresh in the same state: a face
// kept for a look that is no longer the control's would show here.
#include <QApplication>
#include <QImage>
#include <functional>
#include <string>
#include <utility>

#include "platform/color.h"
#include "platform/native.h"
#include "tests/platform/test_form.h"

namespace platform_test {
namespace {

using platform::Control;
using platform::ControlKind;
using platform::WidgetOf;
using platform::WindowOf;

using PaintCacheTest = PlatformTest;

// Every kind that keeps its faces, on the window's colour and on its own.
void Lay(TestForm& f) {
  auto add = [&](ControlKind kind, const char* name, int left, int top, int width, int height, const char* caption,
                 Control* container = nullptr) -> Control& {
    Control& c = f.add(kind, name, left, top, width, height, container);
    c.setCaption(caption);
    return c;
  };
  add(ControlKind::CommandButton, "cmdPlay", 120, 120, 1200, 450, "&Play");
  add(ControlKind::CommandButton, "cmdQuit", 1500, 120, 1200, 450, "Quit").setDefault(true);
  add(ControlKind::CommandButton, "cmdLong", 2900, 120, 900, 450, "A caption too long to fit");
  Control& frame = add(ControlKind::Frame, "fraMethod", 120, 700, 3600, 900, "&Method");
  add(ControlKind::OptionButton, "optTop", 120, 300, 1500, 300, "&Top", &frame).setValue(-1);
  add(ControlKind::OptionButton, "optBottom", 1800, 300, 1500, 300, "Bottom", &frame);
  add(ControlKind::CheckBox, "chkSound", 120, 1700, 1800, 300, "&Sound");
  add(ControlKind::Label, "lblStatus", 120, 2100, 3600, 300, "Ready");
  add(ControlKind::Label, "lblSpots", 120, 2500, 1200, 300, "Sp&ots");
  add(ControlKind::Label, "lblBoxed", 1500, 2500, 2200, 600, "Two words\rand a line").setBorder(true);
  add(ControlKind::Label, "lblBlack", 120, 3200, 1500, 300, "On black").setBackColor(platform::kBlack);
}

void SetAllEnabled(TestForm& f, bool on) {
  for (int i = 0; i < f.controlCount(); ++i) f.controlAt(i).setEnabled(on);
}

// The window's look, painted twice so that the second paint comes from the
// faces its controls keep.
QImage Look(TestForm& f) {
  WindowOf(f)->grab();
  return WindowOf(f)->grab().toImage();
}

TEST_F(PaintCacheTest, AWindowTakenThroughStatesAndBackLooksAsOneBuiltInThatState) {
  const platform::Color green = platform::Rgb(0, 128, 0);
  using Step = std::function<void(TestForm&)>;
  const std::pair<const char*, Step> steps[] = {
      {"disabled", [](TestForm& f) { SetAllEnabled(f, false); }},
      {"enabled again", [](TestForm& f) { SetAllEnabled(f, true); }},
      {"the focus on an option", [](TestForm& f) { f.control("optTop").setFocus(); }},
      {"an option held down", [](TestForm& f) { QTest::mousePress(WidgetOf(f.control("optBottom")), Qt::LeftButton); }},
      {"let go outside it",
       [](TestForm& f) {
         QTest::mouseRelease(WidgetOf(f.control("optBottom")), Qt::LeftButton, {}, QPoint(-5, -5));
       }},
      {"the focus on the check box", [](TestForm& f) { f.control("chkSound").setFocus(); }},
      {"checked", [](TestForm& f) { f.control("chkSound").setValue(platform::kChecked); }},
      {"the focus back on the first button", [](TestForm& f) { f.control("cmdPlay").setFocus(); }},
      {"captions changed",
       [](TestForm& f) {
         f.control("cmdPlay").setCaption("&Stop");
         f.control("lblStatus").setCaption("Drawing 3 17 22");
         f.control("fraMethod").setCaption("Other");
       }},
      {"captions changed back",
       [](TestForm& f) {
         f.control("cmdPlay").setCaption("&Play");
         f.control("lblStatus").setCaption("Ready");
         f.control("fraMethod").setCaption("&Method");
       }},
      {"the window green",
       [green](TestForm& f) {
         f.setBackColor(green);
         f.control("optTop").setBackColor(green);
         f.control("cmdPlay").setBackColor(green);
         f.control("lblBlack").setBackColor(green);
       }},
      {"the window's colour restored",
       [](TestForm& f) {
         f.setBackColor(platform::kButtonFace);
         f.control("optTop").setBackColor(platform::kButtonFace);
         f.control("cmdPlay").setBackColor(platform::kButtonFace);
         f.control("lblBlack").setBackColor(platform::kBlack);
       }},
  };
  auto show = [](TestForm& f) {
    f.show();
    QApplication::setActiveWindow(WindowOf(f));
  };

  TestForm& used = Make("frmUsed", Lay);
  show(used);
  Look(used);
  for (size_t i = 0; i < std::size(steps); ++i) {
    SCOPED_TRACE(steps[i].first);
    show(used);
    ASSERT_TRUE(Run([&] { steps[i].second(used); }));
    const QImage seen = Look(used);

    // Shown and taken to the state in one handler: its first paint is in it.
    TestForm& fresh = Make("frmFresh" + std::to_string(i), Lay);
    ASSERT_TRUE(Run([&] {
      show(fresh);
      for (size_t j = 0; j <= i; ++j) steps[j].second(fresh);
    }));
    const QImage expected = Look(fresh);
    ASSERT_EQ(seen.size(), expected.size());
    int differ = 0;
    for (int y = 0; y < seen.height(); ++y)
      for (int x = 0; x < seen.width(); ++x) differ += seen.pixel(x, y) != expected.pixel(x, y);
    EXPECT_EQ(differ, 0) << "pixels that differ from the window built afresh";
    fresh.hide();
  }
}

}  // namespace
}  // namespace platform_test
