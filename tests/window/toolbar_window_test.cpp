// The toolbar window: opened and closed from the menu and its close box,
// its raised buttons and their pictures in the platform's 16 colours, the
// buttons pressing the main window's commands, the refusals while a game or
// the simulation runs, and Quit.
#include <QApplication>
#include <QImage>
#include <QPixmap>
#include <QTest>
#include <set>

#include "engine/busy.h"
#include "engine/game_state.h"
#include "engine/status.h"
#include "platform/testing.h"
#include "tests/support/game_test.h"
#include "window/input_dialog.h"
#include "window/toolbar_window.h"
#include "window/window_routines.h"

namespace {

using namespace keno;

// Starts the game before each test, with the toolbar still closed. Two records of status texts are
// compared: statusTexts for the main window, and ToolTexts() for the toolbar's own line.
class ToolbarWindowTest : public testing_support::GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    // A fatal failure in SetUp makes the framework skip the test body, so no test runs against a
    // window that did not start.
    ASSERT_TRUE(StartQuickly());
  }
  // Opening through the menu leaves a box and status texts behind. All three records are emptied
  // here, so what a test finds afterwards comes from its own actions.
  void Open() {
    platform::TriggerMenu(KenoControl("mnuToolbar"));
    ASSERT_TRUE(Toolbar().visible());
    boxes.clear();
    statusTexts.clear();
    ToolTexts().clear();
  }
  static platform::Form& Toolbar() { return platform::TheForm<window::ToolbarWindow>(); }
  static platform::Control& Bar() { return Toolbar().control("tlbKeno"); }
  // Presses the button of that key with the mouse.
  static void Press(const std::string& key) {
    // Buttons count from 1. The count is read afresh on each call, so a button added by a test is
    // found too, and a key that matches no button presses nothing.
    for (int i = 1; i <= Bar().buttonCount(); ++i)
      if (Bar().button(i).key == key) QTest::mouseClick(platform::ToolbarButtonWidget(Bar(), i), Qt::LeftButton);
  }
  static QWidget* ActiveWindow() {
    // Activation reaches the application through the event loop, so pending events are handled
    // before asking which window is active.
    QCoreApplication::processEvents();
    return QApplication::activeWindow();
  }
  // The captions of the toolbar's status line.
  std::vector<std::string>& ToolTexts() { return windowStatusTexts["frmKenoTool"]; }
};

// Takes the toolbar through four routes: opened by the menu, closed by the menu, closed by its
// close box, and opened by FetchToolbar alone. The menu's check mark has to follow the window
// through both ways of closing.
TEST_F(ToolbarWindowTest, TheMenuItemAndTheCloseBoxOpenAndCloseIt) {
  platform::TriggerMenu(KenoControl("mnuToolbar"));
  EXPECT_TRUE(Toolbar().visible());
  EXPECT_TRUE(KenoControl("mnuToolbar").checked());
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].text, "This feature is not working and has been disabled");
  EXPECT_EQ(boxes[0].title, "Brisavel");
  // The empty text is the status line being cleared once the message has had its time.
  EXPECT_EQ(ToolTexts(), (std::vector<std::string>{"Toolbar Activated", ""}));
  EXPECT_EQ(ShownStatusTexts().front(), "Fetching toolbar");
  EXPECT_EQ(ActiveWindow(), platform::WindowOf(Toolbar()));

  statusTexts.clear();
  platform::TriggerMenu(KenoControl("mnuToolbar"));
  EXPECT_FALSE(Toolbar().loaded());
  EXPECT_FALSE(KenoControl("mnuToolbar").checked());
  // The boxes were not cleared after opening, so the count of 2 means one for opening and one for
  // closing.
  EXPECT_EQ(boxes.size(), 2u);
  EXPECT_EQ(ShownStatusTexts(), (std::vector<std::string>{"Toolbar deactivated"}));

  Open();
  ASSERT_TRUE(Run([] { platform::RequestClose(Toolbar(), platform::kCloseByUser); }));
  EXPECT_FALSE(Toolbar().loaded());
  EXPECT_FALSE(KenoControl("mnuToolbar").checked());
  // Open() emptied the record, so this one box belongs to the closing.
  EXPECT_EQ(boxes.size(), 1u);

  // Brought out by the panel: no box on opening.
  boxes.clear();
  // The flag is set before the call because the menu item, which would show the box, is bypassed
  // here.
  window::SetToolbarShown(kTrue);
  ASSERT_TRUE(Run(window::FetchToolbar));
  EXPECT_TRUE(Toolbar().visible());
  EXPECT_TRUE(boxes.empty());
}

TEST_F(ToolbarWindowTest, TenButtonsByKeyWithTheirPictures) {
  struct Expected {
    const char* key;
    const char* tip;
    int picture;
    bool separator;
  };
  // Each row gives key, tip, picture number and whether it is a separator. Pictures run from 1 to
  // 8 over the real buttons, and separators carry 0. Eight buttons and two separators make the
  // ten.
  const Expected expected[] = {
      {"Quickpick", "Quickpick", 1, false}, {"Quickplay", "Quickplay", 2, false},
      {"separator1", "", 0, true},          {"Input", "Input Numbers", 3, false},
      {"Display", "Display Numbers", 4, false}, {"Play", "Play Game", 5, false},
      {"Matches", "Get Matches", 6, false}, {"separator2", "", 0, true},
      {"Status", "Toggle Status Display", 7, false}, {"Quit", "Quit Game", 8, false},
  };
  ASSERT_EQ(Bar().buttonCount(), 10);
  for (int i = 1; i <= 10; ++i) {
    const platform::ToolbarButton& b = Bar().button(i);
    // The bar counts from 1 and the table from 0.
    const Expected& e = expected[i - 1];
    SCOPED_TRACE(e.key);
    EXPECT_EQ(b.key, e.key);
    EXPECT_EQ(b.toolTip, e.tip);
    EXPECT_EQ(b.description, e.tip);
    EXPECT_EQ(b.image, e.picture);
    EXPECT_EQ(b.style == platform::ToolbarButtonStyle::Separator, e.separator);
  }
  platform::Control& images = Toolbar().control("imglstKeno");
  ASSERT_EQ(images.imageCount(), 8);
  // Each entry of the image list is a path to load. A picture that cannot be loaded has size 0 by
  // 0 and so fails the size check as well.
  for (int n = 1; n <= 8; ++n) EXPECT_EQ(QPixmap(QString::fromStdString(images.image(n))).size(), QSize(32, 32));
}

// The platform drew its toolbar pictures in its 16 colours, pixel by pixel.
bool OfTheSixteenColours(QRgb pixel) {
  // qRgb makes fully opaque colours, and the set compares whole pixels, alpha included. A
  // half-clear red is therefore not taken for red.
  static const std::set<QRgb> sixteen = {
      qRgb(0, 0, 0),       qRgb(128, 0, 0),   qRgb(0, 128, 0),   qRgb(128, 128, 0),
      qRgb(0, 0, 128),     qRgb(128, 0, 128), qRgb(0, 128, 128), qRgb(192, 192, 192),
      qRgb(128, 128, 128), qRgb(255, 0, 0),   qRgb(0, 255, 0),   qRgb(255, 255, 0),
      qRgb(0, 0, 255),     qRgb(255, 0, 255), qRgb(0, 255, 255), qRgb(255, 255, 255),
  };
  return qAlpha(pixel) == 255 && sixteen.count(pixel) > 0;
}

// Checks the picture files first and then the bar as it is drawn, because scaling or smoothing
// could bring in blended colours that the files do not have.
TEST_F(ToolbarWindowTest, ThePicturesAndTheBarShowOnlyThePlatformsSixteenColours) {
  platform::Control& images = Toolbar().control("imglstKeno");
  for (int n = 1; n <= images.imageCount(); ++n) {
    SCOPED_TRACE(images.image(n));
    const QImage picture = QImage(QString::fromStdString(images.image(n))).convertToFormat(QImage::Format_ARGB32);
    ASSERT_FALSE(picture.isNull());
    std::set<QRgb> colours;
    // Strays are counted and tested once per picture. An expectation on each pixel could report up
    // to 1024 failures for one 32 by 32 picture.
    int strays = 0;
    for (int y = 0; y < picture.height(); ++y)
      for (int x = 0; x < picture.width(); ++x) {
        const QRgb pixel = picture.pixel(x, y);
        if (qAlpha(pixel) == 0) continue;  // the ground, where the button shows through
        colours.insert(pixel);
        strays += !OfTheSixteenColours(pixel);
      }
    EXPECT_EQ(strays, 0) << "pixels neither clear nor of the 16 colours";
    EXPECT_GE(colours.size(), 2u) << "a picture, not a blot";
  }
  Open();
  const QImage bar = platform::WidgetOf(Bar())->grab().toImage();
  int strays = 0;
  // No pixel is skipped here: the grabbed bar must be opaque throughout, so a clear pixel counts
  // as a stray.
  for (int y = 0; y < bar.height(); ++y)
    for (int x = 0; x < bar.width(); ++x) strays += !OfTheSixteenColours(bar.pixel(x, y));
  EXPECT_EQ(strays, 0) << "the bar as shown: its buttons' edges and pictures, unsmoothed";
}

// Every button stands raised in the 2-pixel edge of a command button, not
// flat with an edge only under the mouse, and is sunken while held down.
TEST_F(ToolbarWindowTest, EveryButtonIsRaisedAndSunkenWhileHeldDown) {
  const QColor white(255, 255, 255), face(192, 192, 192), grey(128, 128, 128), black(0, 0, 0);
  struct Edge {
    bool held;
    QColor outerTopLeft, innerTopLeft, innerBottomRight, outerBottomRight;
  };
  // The light comes from the top left. A raised button runs from white and face at the top left to
  // grey and black at the bottom right, and a held one has the same four colours in reverse. The
  // raised row must come first, since the press made for the second lasts until the release after
  // the loop.
  const Edge edges[] = {{false, white, face, grey, black}, {true, black, grey, face, white}};
  Open();
  for (int i = 1; i <= Bar().buttonCount(); ++i) {
    if (Bar().button(i).style == platform::ToolbarButtonStyle::Separator) continue;
    QWidget* button = platform::ToolbarButtonWidget(Bar(), i);
    ASSERT_NE(button, nullptr);
    for (const Edge& e : edges) {
      SCOPED_TRACE(Bar().button(i).key + (e.held ? " held down" : " raised"));
      if (e.held) QTest::mousePress(button, Qt::LeftButton);
      const QImage image = button->grab().toImage();
      const int w = image.width(), h = image.height();
      // Each edge line is sampled at its corner and at the middle of both its sides. The top right
      // and bottom left corners, where light and dark lines meet, are left out.
      for (const QPoint p : {QPoint(0, 0), QPoint(w / 2, 0), QPoint(0, h / 2)})
        EXPECT_EQ(image.pixelColor(p), e.outerTopLeft) << p.x() << "," << p.y();
      for (const QPoint p : {QPoint(1, 1), QPoint(w / 2, 1), QPoint(1, h / 2)})
        EXPECT_EQ(image.pixelColor(p), e.innerTopLeft) << p.x() << "," << p.y();
      for (const QPoint p : {QPoint(w - 2, h - 2), QPoint(w / 2, h - 2), QPoint(w - 2, h / 2)})
        EXPECT_EQ(image.pixelColor(p), e.innerBottomRight) << p.x() << "," << p.y();
      for (const QPoint p : {QPoint(w - 1, h - 1), QPoint(w / 2, h - 1), QPoint(w - 1, h / 2)})
        EXPECT_EQ(image.pixelColor(p), e.outerBottomRight) << p.x() << "," << p.y();
    }
    QTest::mouseRelease(button, Qt::LeftButton, {}, QPoint(-5, -5));  // let go outside: no click
  }
  EXPECT_TRUE(ToolTexts().empty()) << "no command ran";
}

// Tries seven commands in three states with the display on and off, 42 presses in all. Each must
// be refused on the toolbar's own line and leave the main window's status, the display flag, the
// dialog and the player's numbers untouched.
TEST_F(ToolbarWindowTest, EveryCommandButQuitIsRefusedWhileAGameOrTheSimulationRuns) {
  Open();
  const std::pair<const char*, const char*> actions[] = {
      {"Quickpick", "quickpick"}, {"Quickplay", "quickplay"}, {"Input", "input"},
      {"Display", "display"},     {"Play", "play"},           {"Matches", "get matches"},
      {"Status", "change status display"},
  };
  struct State {
    bool busy, simulation;
    const char* reason;
  };
  // The reason depends on the pair of flags: busy with the timer on names the simulation, busy
  // alone names the system, and the timer alone names an invisible simulation.
  const State states[] = {{true, true, ", simulation running"},
                          {true, false, ", system busy"},
                          {false, true, ", invisible simulation running"}};
  for (bool display : {true, false}) {
    SystemStatusOn = display ? kTrue : kFalse;
    for (const State& s : states) {
      SystemBusy = s.busy ? kTrue : kFalse;
      KenoControl("tmrSimulation").setInterval(0);  // reads as running, never ticks
      KenoControl("tmrSimulation").setEnabled(s.simulation);
      for (const auto& [key, action] : actions) {
        SCOPED_TRACE(std::string(key) + s.reason + (display ? "" : ", display off"));
        ToolTexts().clear();
        statusTexts.clear();
        Press(key);
        const std::string refusal = std::string("Cannot ") + action + s.reason;
        // With the display off the refusal itself is dropped, but the clearing that follows still
        // sets the empty text.
        const std::vector<std::string> shown = display ? std::vector<std::string>{refusal, ""}
                                                       : std::vector<std::string>{""};
        EXPECT_EQ(ToolTexts(), shown);
        EXPECT_TRUE(statusTexts.empty());
        // This matters most for the Status button, which would have flipped the flag had it not
        // been refused.
        EXPECT_EQ(SystemStatusOn, display ? kTrue : kFalse);
      }
    }
  }
  const window::InputDialog* dialog = platform::ExistingForm<window::InputDialog>();
  // The dialog may never have been created, so a null form passes as well as an unloaded one.
  EXPECT_FALSE(dialog && dialog->loaded());
  EXPECT_EQ(PlayerNumbersValid, kFalse);
  EXPECT_TRUE(boxes.empty());
}

// Uses the busy and simulation state that refuses the other commands, and Quit still ends the
// program.
TEST_F(ToolbarWindowTest, QuitIsNeverRefused) {
  Open();
  SystemBusy = kTrue;
  KenoControl("tmrSimulation").setInterval(0);
  KenoControl("tmrSimulation").setEnabled(true);
  Press("Quit");
  EXPECT_TRUE(platform::Ended());
  EXPECT_EQ(ToolTexts().front(), "Quitting...");
}

TEST_F(ToolbarWindowTest, QuitEndsARunningGame) {
  Open();
  // Gives the player valid numbers before Play is pressed.
  Press("Quickpick");
  ToolTexts().clear();
  // Play from the toolbar; Quit arrives inside the draw's wait.
  bool refused = false;
  // The caption marks the moment the draw begins. The presses are posted and not made on the spot,
  // so they run from the event loop during the draw's wait and not inside the caption change. The
  // lambdas hold locals by reference, which works because the outer Play runs the game within this
  // test.
  onCaption = [&](const platform::Control&, const std::string& text) {
    if (text != "Picking winning numbers") return;
    Post([&] {
      Press("Play");
      // The size is tested first, as the index of the last but one text would wrap around on a
      // shorter list. The refusal is second to last because the clearing text follows it.
      refused = ToolTexts().size() >= 2 && ToolTexts().back().empty() &&
                ToolTexts()[ToolTexts().size() - 2] == "Cannot play, system busy";
      Press("Quit");
    });
  };
  Press("Play");
  EXPECT_TRUE(refused);
  EXPECT_TRUE(platform::Ended());
  // The game was broken off before it was scored, so it counts neither as won nor as lost.
  EXPECT_EQ(Wins + Losses, 0);
}

TEST_F(ToolbarWindowTest, CommandsRunThroughTheMainWindowAndGiveTheFocusBack) {
  Open();
  Press("Quickpick");
  EXPECT_EQ(ToolTexts(), (std::vector<std::string>{"Quickpicking", ""}));
  EXPECT_EQ(PlayerNumbersValid, kTrue);
  // The command runs in the main window, yet the toolbar must be the active window again
  // afterwards.
  EXPECT_EQ(ActiveWindow(), platform::WindowOf(Toolbar()));

  for (const char* key : {"Display", "Matches"}) {
    statusTexts.clear();
    Press(key);
    EXPECT_FALSE(ShownStatusTexts().empty()) << key;
  }

  // Status switches the display off, so its second press is not shown.
  ToolTexts().clear();
  Press("Status");
  EXPECT_EQ(SystemStatusOn, kFalse);
  Press("Status");
  EXPECT_EQ(SystemStatusOn, kTrue);
  // The first press shows its text while the display is still on, then clears it. The second finds
  // the display off, so its text is dropped and only the clearing is recorded: one message and two
  // empty texts.
  EXPECT_EQ(ToolTexts(), (std::vector<std::string>{"Toggling Status Display", "", ""}));
}

// The toolbar's name is left in ReturnFormName when the dialog opens, and closing with Done must
// bring that window back to the front.
TEST_F(ToolbarWindowTest, InputOpensTheDialogThatGivesTheFocusBackToTheToolbar) {
  Open();
  Press("Input");
  platform::Form& dialog = platform::TheForm<window::InputDialog>();
  EXPECT_TRUE(dialog.visible());
  EXPECT_EQ(ReturnFormName, "frmKenoTool");
  EXPECT_EQ(ToolTexts(), (std::vector<std::string>{"Inputting", ""}));
  EXPECT_EQ(ActiveWindow(), platform::WindowOf(dialog));

  QTest::mouseClick(platform::WidgetOf(dialog.control("cmdDone")), Qt::LeftButton);
  EXPECT_EQ(ActiveWindow(), platform::WindowOf(Toolbar()));
}

TEST_F(ToolbarWindowTest, TheStatusLineAndAnUnknownKey) {
  Open();
  QTest::mouseClick(platform::WidgetOf(Toolbar().control("lblStatus")), Qt::LeftButton);
  // A click on the line leaves its text standing, with no empty text after it as the commands
  // have.
  EXPECT_EQ(ToolTexts(), (std::vector<std::string>{"This is the toolbar status line"}));

  // A key that matches none of the commands ends in a question box and not in an error.
  Bar().addButton({"Extra", "Extra", "Extra", 1});
  Press("Extra");
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].text, "Getting click-happy, huh?");
  EXPECT_EQ(boxes[0].title, "Keno Toolbar");
  EXPECT_EQ(boxes[0].style, platform::kQuestion);
}

}  // namespace
