// The Help menu's windows: the About window that Ok only hides, the help
// windows that Ok unloads, and the Information window's text.
#include <QTest>
#include <QWidget>

#include "platform/convert.h"
#include "platform/testing.h"
#include "tests/support/game_test.h"
#include "window/information_window.h"
#include "window/main_window.h"
#include "window/memory_information.h"

namespace {

using window::MEMORYSTATUS;

// Checks how the Help menu's windows close and what text the Information window shows. The modal
// windows are left by an action posted beforehand, which runs while the window is up. The text
// tests feed fixed records to the formatting routines and compare whole lines, while the menu test
// uses the machine's real figures and checks only the parts that do not vary. SetUp fixes the
// thousands separator, which those expected texts depend on.
class HelpWindowsTest : public testing_support::GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    platform::SetThousandsSeparator(",");
  }
  // Shows the window modal and presses the key or its Ok once it is up.
  void ShowAndLeave(platform::Form& form, std::function<void()> leave) {
    // The action must be posted first: a modal show returns only after the window has closed, so
    // nothing after it could close the window. The ASSERT leaves just this helper, and the calling
    // test goes on to its own checks.
    Post(std::move(leave));
    ASSERT_TRUE(Run([&] { form.show(true); }));
  }
  static platform::Form& Form(std::string_view name) { return platform::FormNamed(name); }
};

// Two showings prove that the hidden form can be shown again and still has its caption the second
// time.
TEST_F(HelpWindowsTest, AboutIsOnlyHiddenByOkAndKeepsItsCaption) {
  platform::Form& about = Form("frmAbout");
  for (int showing = 0; showing < 2; ++showing) {
    ShowAndLeave(about, [&] { QTest::keyClick(platform::WindowOf(about), Qt::Key_Return); });
    EXPECT_TRUE(about.loaded());
    EXPECT_FALSE(about.visible());
    EXPECT_EQ(about.caption(), "About Brisavel for Windows 95 Version 6.0b Standard Edition");
  }
  EXPECT_EQ(about.picture(), ":/pictures/about.png");
  EXPECT_FALSE(about.controlBox());
}

// Each Ok is clicked, not reached with Return, because the one in frmHelpRating is not a default
// button.
TEST_F(HelpWindowsTest, OkUnloadsTheHelpWindows) {
  struct Case {
    const char* window;
    const char* ok;
    bool isDefault;
    bool inTaskbar;
  };
  const Case cases[] = {
      {"frmHelpDedication", "cmdOK", true, false},
      {"frmHelpRating", "cmdOK", false, true},
      {"frmInformation", "cmdOkay", true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.window);
    platform::Form& form = Form(c.window);
    ShowAndLeave(form, [&] { form.control(c.ok).click(); });
    EXPECT_FALSE(form.loaded());
    EXPECT_EQ(form.control(c.ok).isDefault(), c.isDefault);
    EXPECT_EQ(form.showInTaskbar(), c.inTaskbar);
    EXPECT_EQ(form.control(c.ok).caption(), "&Ok");
  }
  EXPECT_EQ(Form("frmHelpRating").picture(), ":/pictures/rating.png");
}

// Puts the same number into all six byte fields, so a single expected figure serves for whichever
// line is checked.
MEMORYSTATUS Record(std::uint64_t load, std::uint64_t bytes) {
  MEMORYSTATUS s;
  s.dwLength = 32;
  s.dwMemoryLoad = load;
  s.dwTotalPhys = s.dwAvailPhys = s.dwTotalPageFile = s.dwAvailPageFile = s.dwTotalVirtual = s.dwAvailVirtual =
      bytes;
  return s;
}

// The fields differ from one another, so two swapped lines would fail. 999 and 1000 lie on either
// side of the first separator, and 2147483648 is one more than a signed 32-bit number can hold.
TEST_F(HelpWindowsTest, TheInformationTextIsExact) {
  MEMORYSTATUS s;
  s.dwMemoryLoad = 5;
  s.dwTotalPhys = 4096;
  s.dwAvailPhys = 999;
  s.dwTotalPageFile = 0;
  s.dwAvailPageFile = 1000;
  s.dwTotalVirtual = 1ULL << 31;
  s.dwAvailVirtual = 140737488351232ULL;
  platform::Control& text = Form("frmInformation").control("txtInformation");
  // This text must be gone from the result: clearing comes first, and the two fills after it build
  // up the report in order.
  text.setText("left over");
  window::InformationWindow::ClearInformation(text);
  window::InformationWindow::LoadApplicationInformation(text);
  window::ShowMemoryInformation(text, window::FormatMemoryInformation(s));
  EXPECT_EQ(text.text(),
            "\r\n"
            "Brisavel for Windows 95 Version 6.0b Standard Edition\r\n"
            "\r\n"
            "Memory information: \r\n"
            "\r\n"
            "Current memory load: [5%]\r\n"
            "Total physical memory: [4,096 bytes]\r\n"
            "Available physical memory: [999 bytes]\r\n"
            "Total page file: [0 bytes]\r\n"
            "Available page file: [1,000 bytes]\r\n"
            "Total virtual memory: [2,147,483,648 bytes]\r\n"
            "Available virtual memory: [140,737,488,351,232 bytes]\r\n");
}

// The values step from no separator to the largest 64-bit number. 2^32 + 1 would come out as 1 if
// it were cut to 32 bits, and its row also changes the separator to a point. Rows with a null load
// skip the load line.
TEST_F(HelpWindowsTest, ReportLinesGroupDigitsWithTheLocalesSeparator) {
  struct Case {
    std::uint64_t value;
    const char* separator;
    const char* load;
    const char* bytes;
  };
  const Case cases[] = {
      {0, ",", "Current memory load: [0%]\r\n", "Total physical memory: [0 bytes]\r\n"},
      {5, ",", "Current memory load: [5%]\r\n", "Total physical memory: [5 bytes]\r\n"},
      {999, ",", nullptr, "Total physical memory: [999 bytes]\r\n"},
      {1000, ",", nullptr, "Total physical memory: [1,000 bytes]\r\n"},
      {1ULL << 31, ",", nullptr, "Total physical memory: [2,147,483,648 bytes]\r\n"},
      {(1ULL << 32) + 1, ".", nullptr, "Total physical memory: [4.294.967.297 bytes]\r\n"},
      {18446744073709551615ULL, ",", nullptr, "Total physical memory: [18,446,744,073,709,551,615 bytes]\r\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.value);
    platform::SetThousandsSeparator(c.separator);
    const window::MemoryInformation info = window::FormatMemoryInformation(Record(c.value, c.value));
    if (c.load) {
      EXPECT_EQ(info.MemoryLoad, c.load);
    }
    EXPECT_EQ(info.TotalPhysical, c.bytes);
    // "Total physical memory: [" is 24 characters long, so for 1000 the rest is "1,000 bytes]"
    // with its line end, which is put behind the other label.
    EXPECT_EQ(info.AvailableVirtual, "Available virtual memory: [" + std::string(c.bytes).substr(24));
  }
  platform::SetThousandsSeparator(",");
}

TEST_F(HelpWindowsTest, TheMenuFillsTheInformationAndAClickOnTheWindowFillsItAgain) {
  ASSERT_TRUE(StartGame());
  platform::Form& info = Form("frmInformation");
  std::string shown, afterClick;
  // Posted before the menu is triggered, since the window opens modal and the trigger returns only
  // after cmdOkay has closed it. Both texts are copied out while the window is still loaded.
  Post([&] {
    shown = info.control("txtInformation").text();
    // The text box is read only: a click on it is a click on the window,
    // which fills it afresh.
    info.control("txtInformation").setText("stale");
    QTest::mouseClick(platform::WidgetOf(info.control("txtInformation")), Qt::LeftButton);
    afterClick = info.control("txtInformation").text();
    info.control("cmdOkay").click();
  });
  ASSERT_TRUE(Run([] { platform::TriggerMenu(platform::TheForm<window::KenoWindow>().control("mnuInformation")); }));
  EXPECT_FALSE(info.loaded());
  for (const std::string* text : {&shown, &afterClick}) {
    EXPECT_TRUE(text->starts_with("\r\nBrisavel for Windows 95 Version 6.0b Standard Edition\r\n\r\nMemory information: "));
    // The first and the last place found are the same only if the heading occurs once, so a refill
    // that appended to the old text would fail here.
    EXPECT_EQ(text->find("Memory information"), text->rfind("Memory information")) << "one copy";
    EXPECT_NE(text->find("Total physical memory: ["), std::string::npos);
    EXPECT_TRUE(text->ends_with(" bytes]\r\n"));
  }
  EXPECT_FALSE(info.control("txtInformation").enabled());
}

}  // namespace
