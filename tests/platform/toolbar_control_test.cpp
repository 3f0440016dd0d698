// Toolbars and image lists: numbered buttons and pictures, ButtonClick with
// the button from a real mouse click, and the clicks that raise nothing.
#include <QTest>
#include <QToolButton>

#include "tests/platform/test_form.h"

namespace {

using platform::ControlKind;
using platform::ToolbarButton;
using platform::ToolbarButtonStyle;
using platform_test::TestForm;

class ToolbarControlTest : public platform_test::PlatformTest {
 protected:
  void SetUp() override {
    PlatformTest::SetUp();
    // The buttons cover the cases the tests need: two with a picture, a separator, and one asking
    // for picture 9, which the list of two does not have. The toolbar names its image list before
    // that control is added.
    form_ = &Make("frmBar", [](TestForm& f) {
      platform::Control& bar = f.add(ControlKind::Toolbar, "tlbBar", 0, 0, 3000, 630);
      bar.addButton({"One", "First", "The first", 1});
      bar.addButton({"gap", "", "", 0, ToolbarButtonStyle::Separator});
      bar.addButton({"Two", "Second", "The second", 2});
      bar.addButton({"Bare", "No picture", "", 9});
      bar.setImageList("imgPictures");
      platform::Control& images = f.add(ControlKind::ImageList, "imgPictures", 0, 0, 0, 0);
      images.addImage(":/pictures/toolbar_1.png");
      images.addImage(":/pictures/toolbar_2.png");
    });
    // Key and tool tip together show that the handler got the whole button: a click on the third
    // gives "Two Second".
    bar().onButtonClick = [this](const ToolbarButton& b) { events.push_back(b.key + " " + b.toolTip); };
  }
  platform::Control& bar() { return form_->control("tlbBar"); }
  // The cast gives null for a widget that is not a QToolButton. For the separator this is null
  // while ToolbarButtonWidget itself is not.
  auto* Button(int index) { return qobject_cast<QToolButton*>(platform::ToolbarButtonWidget(bar(), index)); }

  TestForm* form_ = nullptr;
};

TEST_F(ToolbarControlTest, ButtonsAndPicturesAreNumberedFromOne) {
  EXPECT_EQ(bar().buttonCount(), 4);
  EXPECT_EQ(bar().button(3).key, "Two");
  EXPECT_EQ(bar().button(3).description, "The second");
  // With four buttons the valid indexes are 1 to 4; 0 and 5 lie just outside at either end.
  EXPECT_EQ(ErrorOf([this] { (void)bar().button(0); }), platform::kSubscriptOutOfRange);
  EXPECT_EQ(ErrorOf([this] { (void)bar().button(5); }), platform::kSubscriptOutOfRange);
  platform::Control& images = form_->control("imgPictures");
  EXPECT_EQ(images.imageCount(), 2);
  EXPECT_EQ(images.image(2), ":/pictures/toolbar_2.png");
  EXPECT_EQ(ErrorOf([&] { (void)images.image(3); }), platform::kSubscriptOutOfRange);
  // Only toolbars have buttons and only image lists pictures by number.
  EXPECT_EQ(ErrorOf([&] { images.addButton({}); }), platform::kNotSupported);
  EXPECT_EQ(ErrorOf([this] { bar().addImage("x"); }), platform::kNotSupported);
  EXPECT_EQ(ErrorOf([&] { images.setVisible(false); }), platform::kNotSupported);
}

TEST_F(ToolbarControlTest, TheWidgetShowsEachButtonWithItsPictureAndToolTip) {
  form_->show();
  ASSERT_NE(Button(1), nullptr);
  EXPECT_EQ(Button(1)->toolTip(), "First");
  EXPECT_FALSE(Button(1)->icon().isNull());
  EXPECT_EQ(Button(1)->iconSize(), QSize(32, 32));
  EXPECT_EQ(Button(2), nullptr);  // a separator is no button
  EXPECT_NE(platform::ToolbarButtonWidget(bar(), 2), nullptr);
  EXPECT_TRUE(Button(4)->icon().isNull());  // a number the image list lacks: no picture
  // Asking for the widget of a button past the end gives null, where button(5) raises an error.
  EXPECT_EQ(platform::ToolbarButtonWidget(bar(), 5), nullptr);
  // Left to right in their order.
  EXPECT_LT(Button(1)->x(), platform::ToolbarButtonWidget(bar(), 2)->x());
  EXPECT_LT(platform::ToolbarButtonWidget(bar(), 2)->x(), Button(3)->x());
}

TEST_F(ToolbarControlTest, AClickRaisesButtonClickWithTheButton) {
  form_->show();
  // The third button is clicked before the first, so the recorded order follows the clicks and not
  // the positions.
  QTest::mouseClick(Button(3), Qt::LeftButton);
  QTest::mouseClick(Button(1), Qt::LeftButton);
  EXPECT_EQ(events, (std::vector<std::string>{"Two Second", "One First"}));

  // Nothing for a separator, a disabled toolbar or an unloaded window.
  events.clear();
  // The click is raised directly because a separator has no QToolButton to aim the mouse at.
  bar().userButtonClick(2);
  bar().setEnabled(false);
  bar().userButtonClick(1);
  // Enabled again, so that the unloading alone can account for the silence that follows.
  bar().setEnabled(true);
  platform::Unload(*form_);
  bar().userButtonClick(1);
  EXPECT_TRUE(events.empty());
}

TEST_F(ToolbarControlTest, AHandlerMayChangeTheButtonsOfItsOwnClick) {
  form_->show();
  // This replaces the handler from SetUp. The key is read after the toolbar has grown, so the
  // button passed in must stay valid while the handler changes the list.
  bar().onButtonClick = [this](const ToolbarButton& b) {
    bar().addButton({"Three", "Third", "", 1});
    events.push_back(b.key);
  };
  QTest::mouseClick(Button(1), Qt::LeftButton);
  // Handles pending events before the new fifth button's widget is looked up.
  QCoreApplication::processEvents();
  EXPECT_EQ(events, (std::vector<std::string>{"One"}));
  ASSERT_NE(Button(5), nullptr);
  EXPECT_EQ(Button(5)->toolTip(), "Third");
}

}  // namespace
