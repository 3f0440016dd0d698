// What a person sees and types in the game's windows: the results window's
// lines, the colours of a verdict, the Spots list's field, the main window's
// tab order, access keys, Esc with a menu open, the default button and the
// icon.
#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QFontMetrics>
#include <QImage>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTest>
#include <set>
#include <string>

#include "engine/pattern.h"
#include "engine/results.h"
#include "platform/app.h"
#include "platform/native.h"
#include "platform/testing.h"
#include "tests/support/game_test.h"
#include "tests/support/highlight_pixels.h"
#include "window/main_window.h"
#include "window/results_window.h"

namespace {

using namespace keno;
using platform::WidgetOf;
using platform::WindowOf;

class LooksAndKeysTest : public testing_support::GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    ASSERT_TRUE(StartQuickly());
  }
  platform::Form& Keno() { return platform::TheForm<window::KenoWindow>(); }
  platform::Control& C(std::string_view name) { return Keno().control(name); }
  std::string Focused() {
    for (int i = 0; i < Keno().controlCount(); ++i)
      if (Keno().controlAt(i).hasFocus()) return Keno().controlAt(i).name();
    return "";
  }
  void Activate() {
    WindowOf(Keno())->activateWindow();
    QApplication::setActiveWindow(WindowOf(Keno()));
  }
};

TEST_F(LooksAndKeysTest, TheResultsOfAPatternGameShowAllTenLines) {
  SetPattern("Top");
  GivePlayerNumbers({1, 2, 3, 4, 5, 6, 7, 8, 9, 10});
  GiveWinningNumbers({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20});
  int lines = 0, lineSpacing = 0, needed = 0, height = 0;
  onCaption = [&](const platform::Control& c, const std::string& text) {
    if (c.name() != "lblResults" || text.empty()) return;
    Post([&] {
      auto* label = static_cast<QLabel*>(WidgetOf(platform::TheForm<window::ResultsWindow>().control("lblResults")));
      const QFontMetrics metrics(label->font());
      // Every line ends with a carriage return; the empty one after the last
      // shows nothing.
      QString shown = label->text();
      lines = static_cast<int>(shown.count('\n'));
      if (shown.endsWith('\n')) shown.chop(1);
      lineSpacing = metrics.lineSpacing();
      needed = metrics.boundingRect(QRect(0, 0, label->contentsRect().width(), 10000), Qt::TextWordWrap, shown)
                   .height();
      height = label->contentsRect().height();
    });
  };
  ASSERT_TRUE(Run(GetMatches));
  EXPECT_EQ(lines, 10);
  EXPECT_EQ(lineSpacing, 12) << "the 8 by 12 cells of Terminal 9";
  EXPECT_LE(needed, height) << "no line wraps or falls off the bottom";
}

TEST_F(LooksAndKeysTest, AVerdictColoursTheWindowButNotItsButtons) {
  const QColor face = QApplication::palette().color(QPalette::Button);
  ASSERT_TRUE(Run([] { SetFormColor(platform::TheForm<window::KenoWindow>(), platform::Rgb(0, 128, 0)); }));
  for (const char* button : {"cmdQuickpick", "cmdPlay", "cmdQuit"})
    EXPECT_EQ(WidgetOf(C(button))->palette().color(QPalette::Button), face) << button;
  for (const char* other : {"optNumberPick", "fraMethod", "lblSpots"})
    EXPECT_EQ(WidgetOf(C(other))->palette().color(QPalette::Window), QColor(0, 128, 0)) << other;
  EXPECT_EQ(WidgetOf(C("lblStatus"))->palette().color(QPalette::Window), QColor(0, 0, 0));
}

TEST_F(LooksAndKeysTest, TabReachesEveryControlAndEachOptionGroupIsOneStop) {
  Activate();
  C("cmdQuickpick").setFocus();
  std::vector<std::string> visited{Focused()};
  for (int i = 0; i < 13; ++i) {
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    visited.push_back(Focused());
  }
  // The pattern box, just before Quickplay, is no Tab stop.
  const std::vector<std::string> order{"cmdQuickpick", "cmdDisplay", "optNumberPick", "optPlayerNum",
                                       "cmdRules",     "cmdPatternPlay", "cmdCommandShell", "cmdInput",
                                       "cboSpots",     "cmdQuickplay", "cmdPlay", "cmdDispMatches", "cmdQuit",
                                       "cmdQuickpick"};
  EXPECT_EQ(visited, order);
  // Shift+Tab goes back through every stop, past the pattern box too.
  std::vector<std::string> back{Focused()};
  for (int i = 0; i < 13; ++i) {
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
    back.push_back(Focused());
  }
  EXPECT_EQ(back, std::vector<std::string>(order.rbegin(), order.rend()));
}

// In every window Tab and Shift+Tab each reach every Tab stop that can take
// the focus (an option group at one of its options), whatever stops the
// window's own handlers add on the way.
TEST_F(LooksAndKeysTest, TabAndShiftTabReachEveryFocusableControlOfEveryWindow) {
  for (const char* name : {"Keno", "frmWinning", "frmPattern", "frmResults", "frmAbout", "frmHelpDedication",
                           "frmHelpRating", "frmInformation", "frmInput", "frmNumberEntry", "frmKenoTool",
                           "frmCommandShell", "frmSecret", "frmSystem", "frmSecretInput", "frmTicTacToe"}) {
    SCOPED_TRACE(name);
    platform::Form& form = platform::FormNamed(name);
    ASSERT_TRUE(Run([&] { form.show(); }));
    QApplication::setActiveWindow(WindowOf(form));
    std::set<std::string> stops;  // an option group counts once, by its container
    platform::Control* first = nullptr;
    auto stopOf = [](const platform::Control& c) {
      return c.kind() == platform::ControlKind::OptionButton && c.container() ? "group " + c.container()->name()
                                                                              : c.name();
    };
    for (platform::Control* c : form.tabOrder()) {
      if (!form.canFocus(*c) || !c->tabStop()) continue;
      stops.insert(stopOf(*c));
      if (!first) first = c;
    }
    if (!first) continue;
    for (Qt::Key key : {Qt::Key_Tab, Qt::Key_Backtab}) {
      ASSERT_TRUE(Run([&] { first->setFocus(); }));
      std::set<std::string> reached;
      for (int i = 0; i < 3 * form.controlCount(); ++i) {
        QTest::keyClick(QApplication::focusWidget(), key);
        if (platform::Control* c = platform::ControlOf(QApplication::focusWidget())) reached.insert(stopOf(*c));
      }
      for (const std::string& stop : stops)
        EXPECT_TRUE(reached.count(stop)) << stop << (key == Qt::Key_Tab ? " by Tab" : " by Shift+Tab");
    }
    ASSERT_TRUE(Run([&] { form.hide(); }));
  }
}

// The main window shares Alt+A, Alt+O and Alt+H between a menu title and a
// control: the control acts, as if the key were its alone.
TEST_F(LooksAndKeysTest, AControlsKeyActsBeforeAMenuTitleAndF10OpensTheMenus) {
  Activate();
  C("cmdQuickpick").setFocus();
  QTest::keyClick(WindowOf(Keno()), Qt::Key_H, Qt::AltModifier);
  EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
  EXPECT_EQ(C("optBothNum").value(), -1) << "Both is selected";
  EXPECT_EQ(C("optPlayerNum").value(), 0);
  EXPECT_EQ(Focused(), "optBothNum");

  // F10, H, A: the Help menu's About.
  bool aboutShown = false;
  Post([&] {
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F10);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_H);
    QWidget* help = QApplication::activePopupWidget();
    ASSERT_NE(help, nullptr);
    Post([&] {
      platform::Form& about = platform::FormNamed("frmAbout");
      aboutShown = about.visible();
      if (aboutShown) about.hide();
    });
    QTest::keyClick(help, Qt::Key_A);
  });
  ASSERT_TRUE(Run([] { platform::DoEvents(); platform::DoEvents(); platform::DoEvents(); }));
  EXPECT_TRUE(aboutShown);
}

// The main window's bar after F10: File navy, Left round to Help, Enter
// opens the Help menu at About, Esc and Esc leave the bar with nothing navy.
TEST_F(LooksAndKeysTest, F10ChoosesTheFileTitleAndTheArrowsGoRoundTheBar) {
  Activate();
  C("cmdQuickpick").setFocus();
  auto* bar = WindowOf(Keno())->findChild<QMenuBar*>();
  ASSERT_NE(bar, nullptr);
  auto key = [](Qt::Key k) { QTest::keyClick(QApplication::focusWidget(), k); };
  EXPECT_EQ(testing_support::NavyTitles(*bar), "....");
  key(Qt::Key_F10);
  EXPECT_EQ(testing_support::NavyTitles(*bar), "#...");
  key(Qt::Key_Left);
  EXPECT_EQ(testing_support::NavyTitles(*bar), "...#");
  key(Qt::Key_Return);
  auto* help = qobject_cast<QMenu*>(QApplication::activePopupWidget());
  ASSERT_NE(help, nullptr);
  EXPECT_EQ(help->activeAction(), help->actions().first()) << "About";
  EXPECT_TRUE(testing_support::FirstItemNavy(*help));
  QTest::keyClick(help, Qt::Key_Escape);
  EXPECT_EQ(testing_support::NavyTitles(*bar), "...#");
  key(Qt::Key_Escape);
  EXPECT_EQ(testing_support::NavyTitles(*bar), "....");
  EXPECT_EQ(Focused(), "cmdQuickpick");
  EXPECT_FALSE(platform::Ended());
}

TEST_F(LooksAndKeysTest, TheSpotsListDropsBelowItsBox) {
  Activate();
  auto* spots = static_cast<QComboBox*>(WidgetOf(C("cboSpots")));
  spots->showPopup();
  QWidget* list = spots->view()->window();
  ASSERT_TRUE(list->isVisible());
  EXPECT_GE(list->geometry().top(), spots->mapToGlobal(QPoint(0, spots->height())).y() - 1);
  spots->hidePopup();
}

// The Spots list's field is the window colour from the start, as a text
// box's is, and navy once the list has the focus. Read right of its text.
TEST_F(LooksAndKeysTest, TheSpotsFieldIsWhiteAtStartAndNavyWithTheFocus) {
  Activate();
  auto field = [&] {
    const QImage spots = WidgetOf(C("cboSpots"))->grab().toImage();
    return spots.pixelColor(spots.width() * 3 / 4, spots.height() / 2);
  };
  EXPECT_EQ(field(), QColor(255, 255, 255));
  C("cboSpots").setFocus();
  EXPECT_EQ(field(), QColor(0, 0, 128));
}

TEST_F(LooksAndKeysTest, TheSpotsLabelsAccessKeyMovesTheFocusToTheSpotsList) {
  Activate();
  C("cmdQuickpick").setFocus();
  QTest::keyClick(WindowOf(Keno()), Qt::Key_O, Qt::AltModifier);
  EXPECT_EQ(Focused(), "cboSpots");
  EXPECT_EQ(C("cboSpots").text(), "7 Spots") << "the focus alone chooses nothing";
}

TEST_F(LooksAndKeysTest, EscClosesTheMenuThenLeavesTheMenuBarAndOnlyThenPressesDone) {
  Activate();
  C("cmdQuickpick").setFocus();
  QTest::keyClick(WindowOf(Keno()), Qt::Key_F, Qt::AltModifier);
  QWidget* popup = QApplication::activePopupWidget();
  ASSERT_NE(popup, nullptr) << "the File menu is open";
  // Sent to the popup itself, since an open menu takes the keys ahead of the window behind it.
  QTest::keyClick(popup, Qt::Key_Escape);
  EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
  EXPECT_FALSE(platform::Ended()) << "the second Esc leaves the menu bar";
  // Leaving the menu bar gives the focus back to the control that had it before Alt+F.
  EXPECT_EQ(Focused(), "cmdQuickpick");
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
  EXPECT_TRUE(platform::Ended()) << "with no menu open Esc presses Done";
}

TEST_F(LooksAndKeysTest, QuickplayIsDrawnAsTheDefaultButtonAndTheWindowHasItsIcon) {
  // Read from the Qt button, because the drawn frame depends on the widget's own flag.
  EXPECT_TRUE(static_cast<QPushButton*>(WidgetOf(C("cmdQuickplay")))->isDefault());
  EXPECT_FALSE(static_cast<QPushButton*>(WidgetOf(C("cmdPlay")))->isDefault());
  EXPECT_FALSE(WindowOf(Keno())->windowIcon().isNull());
}

}  // namespace
