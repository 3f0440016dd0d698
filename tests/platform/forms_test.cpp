// Windows of the platform layer: lifecycle, the collection of loaded windows,
// place and kind, controls by name, close requests and their causes, modal
// shows, the end of the program, re-entry, untrapped errors and yielding.
#include <QApplication>
#include <QCloseEvent>
#include <QEventLoop>
#include <QTimer>
#include <QWidget>
#include <csignal>
#include <new>
#include <stdexcept>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include <unistd.h>

#include "tests/platform/test_form.h"

namespace platform_test {
namespace {

using platform::Control;
using platform::ControlKind;
using platform::Form;
using platform::FormStyle;
using platform::WidgetOf;
using platform::WindowOf;

using FormsTest = PlatformTest;

// Keeps the order of the given list, which the tests on loading order compare as it stands. The
// pointers are followed without a check, so a null entry is not allowed.
std::vector<std::string> Names(const std::vector<Form*>& forms) {
  std::vector<std::string> names;
  for (const Form* f : forms) names.push_back(f->name());
  return names;
}

// Follows one window through its stages: registering makes nothing, the first lookup constructs
// it, and the first show creates the real window and loads it.
TEST_F(FormsTest, InitializeRunsAtFirstUseByNameAndLoadAtFirstShow) {
  Register("frmLife");
  EXPECT_EQ(platform::ExistingForm("frmLife"), nullptr);

  auto& form = platform::TheForm<TestForm>("frmLife");
  EXPECT_EQ(&platform::FormNamed("frmLife"), &form);
  EXPECT_EQ(platform::ExistingForm("frmLife"), &form);
  // Two lookups by name and one by type have run by now, yet one Initialize is logged: the later
  // ones return the object that the first one made.
  EXPECT_EQ(form.log, (std::vector<std::string>{"Initialize"}));
  EXPECT_FALSE(form.loaded());
  EXPECT_EQ(WindowOf(form), nullptr);

  // The caption is set while there is no real window yet, so the form has to hold it and pass it
  // on at load; the title check after the show proves that.
  form.setCaption("Winning Numbers");
  ASSERT_TRUE(Run([&] { form.show(); }));
  EXPECT_EQ(WindowOf(form)->windowTitle(), "Winning Numbers");
  EXPECT_EQ(form.name(), "frmLife");
  EXPECT_EQ(form.log, (std::vector<std::string>{"Initialize", "Load"}));
  EXPECT_TRUE(form.loaded());
  EXPECT_TRUE(form.visible());
  EXPECT_FALSE(form.modal());
  ASSERT_NE(WindowOf(form), nullptr);
  EXPECT_TRUE(WindowOf(form)->isVisible());

  // Hiding is not unloading: the window stays loaded and keeps its widget, so the next show must
  // not log a second Load.
  form.hide();
  EXPECT_TRUE(form.loaded());
  EXPECT_FALSE(form.visible());
  EXPECT_FALSE(WindowOf(form)->isVisible());
  form.show();
  EXPECT_EQ(form.log.size(), 2u) << "a loaded window loads once";

  testing_support::ExpectMissingNames();
  EXPECT_EQ(ErrorOf([] { platform::FormNamed("frmNobody"); }), platform::kControlNotFound);
}

// Windows that name themselves, and a view one of them implements.
class Counter {
 public:
  // Starts at 0, which lets a test tell a newly made window from one whose count was changed.
  int count = 0;

 protected:
  // Protected and not virtual: a view can use a Counter but cannot delete the window through it.
  ~Counter() = default;
};
// A window class that can be found by its type: kName is the name the type lookups use, and the
// constructor hands the same name to Form so that lookups by name and by type meet at one object.
class CountingForm : public Form, public Counter {
 public:
  static constexpr std::string_view kName = "frmCounting";
  CountingForm() : Form(std::string(kName)) {}
};
// Has a name but is never registered, so asking for it by type must fail.
class UnregisteredForm : public Form {
 public:
  static constexpr std::string_view kName = "frmUnregistered";
  UnregisteredForm() : Form(std::string(kName)) {}
};

// Checks that lookup by type, lookup by name and a view all lead to one object, and that the view
// does not hold on to that object after a reset.
TEST_F(FormsTest, AWindowByTypeIsMadeOnceAndItsViewFindsItOnceForEachProgram) {
  platform::RegisterForm<CountingForm>();
  EXPECT_EQ(platform::ExistingForm<CountingForm>(), nullptr);
  CountingForm& form = platform::TheForm<CountingForm>();
  EXPECT_EQ(&platform::TheForm<CountingForm>(), &form);
  EXPECT_EQ(&platform::FormNamed("frmCounting"), &form);
  EXPECT_EQ(platform::ExistingForm<CountingForm>(), &form);

  platform::FormView<Counter> view;
  view.bind<CountingForm>();
  // Writes through the Counter side of the window. Reading 3 from the form itself shows that the
  // view gave access to the same object and not to a copy.
  view().count = 3;
  EXPECT_EQ(form.count, 3);
  EXPECT_EQ(&view.form(), &form);

  // The windows of a forgotten program are found afresh.
  platform::ResetForTests();
  // The reset dropped the window but not its registration: the view makes a new one below without
  // another RegisterForm. The reference taken earlier belongs to the forgotten program and is not
  // used from here on.
  EXPECT_EQ(platform::ExistingForm<CountingForm>(), nullptr);
  // The old window held 3, so 0 shows that the view looked the window up again. This call also
  // makes the window that the next line expects to exist.
  EXPECT_EQ(view().count, 0);
  EXPECT_EQ(&view.form(), platform::ExistingForm<CountingForm>());
}

// Separates two failures: no window can be made for the name, and a window exists under the name
// but has the wrong class.
TEST_F(FormsTest, AWindowThatIsNotThereFailsAsAMissingName) {
  testing_support::ExpectMissingNames();
  platform::FormView<> unbound;
  EXPECT_EQ(ErrorOf([] { platform::TheForm<UnregisteredForm>(); }), platform::kControlNotFound);
  // ErrorOf gives 0 when nothing is thrown. Asking for an existing window is a question, not a
  // demand, so an unregistered type is no error here.
  EXPECT_EQ(ErrorOf([] { platform::ExistingForm<UnregisteredForm>(); }), 0) << "never makes one";
  EXPECT_EQ(ErrorOf([&] { unbound(); }), platform::kControlNotFound);
  // Three calls were made but two names are recorded: the ExistingForm call in between adds none.
  EXPECT_EQ(testing_support::MissingNames(), (std::vector<std::string>{"frmUnregistered", ""}));

  // A window of another class under the name is no window of the type.
  Register("frmCounting");
  platform::FormView<Counter> view;
  view.bind<CountingForm>();
  // The name is found this time, so the error is kNotSupported and not kControlNotFound.
  EXPECT_EQ(ErrorOf([] { platform::TheForm<CountingForm>(); }), platform::kNotSupported);
  EXPECT_EQ(ErrorOf([&] { view(); }), platform::kNotSupported);
  // form() needs only the Form base, so it still works for a window that cannot be used as a
  // Counter.
  EXPECT_EQ(&view.form(), &platform::FormNamed("frmCounting"));
}

// The windows are made in the order A, B, C but loaded as B, A, C, so a list kept by creation or
// by name would fail. Showing A counts as loading it.
TEST_F(FormsTest, LoadedFormsKeepTheLoadingOrder) {
  auto& a = Make("frmA");
  auto& b = Make("frmB");
  auto& c = Make("frmC");
  b.load();
  a.show();
  c.load();
  EXPECT_EQ(Names(platform::LoadedForms()), (std::vector<std::string>{"frmB", "frmA", "frmC"}));
  EXPECT_TRUE(platform::Unload(a));
  EXPECT_EQ(Names(platform::LoadedForms()), (std::vector<std::string>{"frmB", "frmC"}));
  // A window loaded again goes to the end and does not get its old place back: B, A, C becomes B,
  // C after the unload and then B, C, A.
  a.load();
  EXPECT_EQ(Names(platform::LoadedForms()), (std::vector<std::string>{"frmB", "frmC", "frmA"}));
}

// One pixel is 15 twips here. The window at 1500, 750 with size 4500 by 3000 therefore lands at
// pixel 100, 50 with size 300 by 200.
TEST_F(FormsTest, PlaceAndSizeAreInTwips) {
  auto& form = Make("frmPlace", [](TestForm& f) {
    f.move(1500, 750, 4500, 3000);
    Control& frame = f.add(ControlKind::Frame, "fraBox", 300, 150, 3000, 1500);
    // The position counts from the frame, not from the window: 150, 300 twips is pixel 10, 20
    // inside the frame, and the frame itself starts at pixel 20, 10.
    f.add(ControlKind::Label, "lblIn", 150, 300, 1500, 450, &frame);
    // 1515 / 15 = 101, a value that is not a round number of tens, so a coarser conversion would
    // show up in the check below.
    f.add(ControlKind::CommandButton, "cmdOut", 1515, 2250, 1200, 375);
  });
  form.show();
  QWidget* window = WindowOf(form);
  EXPECT_EQ(window->pos(), QPoint(100, 50));
  EXPECT_EQ(window->size(), QSize(300, 200));
  // Qt has no separate flag for a fixed size: equal minimum and maximum sizes are what stop the
  // user from resizing the window.
  EXPECT_EQ(window->minimumSize(), window->maximumSize()) << "a fixed frame";
  EXPECT_EQ(WidgetOf(form.control("fraBox"))->geometry(), QRect(20, 10, 200, 100));
  EXPECT_EQ(WidgetOf(form.control("lblIn"))->geometry(), QRect(10, 20, 100, 30)) << "inside its frame";
  EXPECT_EQ(WidgetOf(form.control("cmdOut"))->geometry(), QRect(101, 150, 80, 25));

  // Moves made after the show must reach the live widgets too. 3000 by 1500 twips gives 200 by 100
  // pixels although the size was fixed before, so the limits have to move along with the size.
  form.move(0, 0, 3000, 1500);
  form.control("cmdOut").move(150, 150, 600, 300);
  EXPECT_EQ(window->size(), QSize(200, 100));
  EXPECT_EQ(WidgetOf(form.control("cmdOut"))->geometry(), QRect(10, 10, 40, 20));
  // The getters answer in twips, the unit that was set, not in the pixels of the widget.
  EXPECT_EQ(form.width(), 3000);
  EXPECT_EQ(form.control("cmdOut").left(), 150);
}

// Runs each kind of window through the same checks. The close button and system menu follow the
// control box, while the minimize and maximize buttons and free resizing belong to the sizable
// kind alone.
TEST_F(FormsTest, WindowKindsShapeTheFrame) {
  struct Case {
    FormStyle style;
    bool controlBox;
    bool afterLoad;
    Qt::WindowType type;
  };
  const Case cases[] = {
      {FormStyle::FixedDialog, true, false, Qt::Window},
      {FormStyle::FixedDialog, false, false, Qt::Window},
      {FormStyle::FixedToolWindow, true, false, Qt::Tool},
      {FormStyle::FixedToolWindow, false, false, Qt::Tool},
      {FormStyle::Sizable, true, false, Qt::Window},
      // A window that changes its kind once it is shown keeps the new kind.
      {FormStyle::FixedToolWindow, true, true, Qt::Tool},
      {FormStyle::FixedDialog, false, true, Qt::Window},
  };
  int n = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(n);
    auto& form = Make("frmKind" + std::to_string(n++), [&](TestForm& f) {
      // For the cases that change later, the window first gets a different fixed kind, so the
      // setStyle after the show really has something to change.
      if (c.afterLoad)
        f.setStyle(c.style == FormStyle::FixedDialog ? FormStyle::FixedToolWindow : FormStyle::FixedDialog);
      else
        f.setStyle(c.style, c.controlBox);
    });
    form.show();
    if (c.afterLoad) form.setStyle(c.style, c.controlBox);
    QWidget* window = WindowOf(form);
    const Qt::WindowFlags flags = window->windowFlags();
    // Qt::Tool shares bits with Qt::Window, so the type is compared through windowType(), which
    // masks out the whole type field, and not by testing a single flag.
    EXPECT_EQ(window->windowType(), c.type);
    EXPECT_EQ(flags.testFlag(Qt::WindowCloseButtonHint), c.controlBox);
    EXPECT_EQ(flags.testFlag(Qt::WindowSystemMenuHint), c.controlBox);
    const bool sizable = c.style == FormStyle::Sizable;
    EXPECT_EQ(flags.testFlag(Qt::WindowMinimizeButtonHint), sizable);
    EXPECT_EQ(flags.testFlag(Qt::WindowMaximizeButtonHint), sizable);
    // Reads as a comparison of two truths: the limits differ exactly when the window is sizable.
    EXPECT_EQ(window->minimumSize() != window->maximumSize(), sizable);
    // This test sets no size. The window has 320 by 240 without one, and neither the kind nor a
    // later change of kind may alter that.
    EXPECT_EQ(window->size(), QSize(320, 240));
    // Qt hides a widget when its window flags are set, so a change of kind on a shown window has
    // to show it again.
    EXPECT_TRUE(window->isVisible()) << "a shown window stays shown";
    EXPECT_EQ(form.style(), c.style);
    EXPECT_EQ(form.controlBox(), c.controlBox);
  }
}

// Builds a label at position 0, the three members of cmdKeys at positions 1 to 3 and a text box at
// position 4, then reaches them in each of the ways a form offers.
TEST_F(FormsTest, ControlsAreReachedByPositionNameAndIndex) {
  auto& form = Make("frmControls", [](TestForm& f) {
    f.add(ControlKind::Label, "lblTitle", 0, 0, 600, 300);
    for (int i = 0; i < 3; ++i)
      f.add(ControlKind::CommandButton, "cmdKeys", 600 * i, 300, 600, 300, nullptr, i);
    f.add(ControlKind::TextBox, "txtEntry", 0, 600, 1200, 300);
    f.defineProcedure("cmdUpdate_Click", [&f] { f.log.push_back("cmdUpdate_Click"); });
  });
  ASSERT_EQ(form.controlCount(), 5);
  EXPECT_EQ(form.controlAt(0).name(), "lblTitle");
  EXPECT_EQ(form.controlAt(4).name(), "txtEntry");
  // Index and position are different numbers: member 2 of cmdKeys is the fourth control added, so
  // it sits at position 3.
  EXPECT_EQ(&form.control("cmdKeys", 2), &form.controlAt(3));
  EXPECT_EQ(form.control("cmdKeys", 0).index(), 0);
  // A control added without an index reports -1 and is found by its name alone. Asking for it with
  // index 0 fails further down.
  EXPECT_EQ(form.control("txtEntry").index(), -1);
  // findControl answers null where control raises an error, so it suits callers that only want to
  // know whether a control is there.
  EXPECT_EQ(form.findControl("cmdKeys", 3), nullptr);
  EXPECT_EQ(form.findControl("lblNothing"), nullptr);

  testing_support::ExpectMissingNames();
  EXPECT_EQ(ErrorOf([&] { form.control("lblNothing"); }), platform::kControlNotFound);
  EXPECT_EQ(ErrorOf([&] { form.control("cmdKeys", 3); }), platform::kControlNotFound);
  EXPECT_EQ(ErrorOf([&] { form.control("txtEntry", 0); }), platform::kControlNotFound);
  // Valid positions are 0 to 4. Both ends are tried, because 5 is the count itself and -1 is the
  // mark for no index elsewhere.
  EXPECT_EQ(ErrorOf([&] { form.controlAt(5); }), platform::kSubscriptOutOfRange);
  EXPECT_EQ(ErrorOf([&] { form.controlAt(-1); }), platform::kSubscriptOutOfRange);

  EXPECT_TRUE(form.hasProcedure("cmdUpdate_Click"));
  form.call("cmdUpdate_Click");
  EXPECT_EQ(form.log.back(), "cmdUpdate_Click");
  EXPECT_FALSE(form.hasProcedure("cmdAddNumber_Click"));
  EXPECT_EQ(ErrorOf([&] { form.call("cmdAddNumber_Click"); }), platform::kNotSupported);
  // Failed lookups by name are recorded with the form's name in front and the index in brackets.
  // The two failures by position and the hasProcedure question add no entry.
  EXPECT_EQ(testing_support::MissingNames(),
            (std::vector<std::string>{"frmControls.lblNothing", "frmControls.cmdKeys(3)", "frmControls.txtEntry(0)",
                                      "frmControls.cmdAddNumber_Click"}));
}

// Each way a close request arrives, first refused and then let through.
TEST_F(FormsTest, CloseRequestsCarryTheirCauseAndMayBeRefused) {
  struct Case {
    int cause;
    std::function<void(Form&)> request;
  };
  const Case cases[] = {
      {platform::kCloseByUser, [](Form& f) { WindowOf(f)->close(); }},
      {platform::kCloseByProgram, [](Form& f) { platform::Unload(f); }},
      {platform::kCloseBySessionEnd, [](Form&) { platform::SimulateSessionEnd(); }},
      {platform::kCloseByTaskManager, [](Form&) { platform::SimulateTaskManagerClose(); }},
  };
  // The cause is part of the form's name, so each pass works on a window of its own.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.cause);
    auto& form = Make("frmClose" + std::to_string(c.cause));
    int refuse = 1;
    // Reads refuse at the time of the request, so changing the variable below turns the same
    // handler from refusing to allowing.
    form.onQueryUnload = [&](int& cancel, int) { cancel = refuse; };
    form.show();
    const std::string query = "QueryUnload " + std::to_string(c.cause);

    c.request(form);
    // Pumps events because a request need not be handled before the call that makes it returns.
    // The log ends with the query once the handler has been asked.
    ASSERT_TRUE(PumpUntil([&] { return form.log.back() == query; }));
    EXPECT_TRUE(form.loaded());
    EXPECT_TRUE(WindowOf(form)->isVisible());

    refuse = 0;
    c.request(form);
    ASSERT_TRUE(PumpUntil([&] { return !form.loaded(); }));
    // The query appears twice, once for each request, but Unload once: a refusal at the query
    // stops the close before the second handler.
    EXPECT_EQ(form.log, (std::vector<std::string>{"Initialize", "Load", query, query, "Unload"}));
    EXPECT_FALSE(WindowOf(form)->isVisible());
    EXPECT_TRUE(platform::LoadedForms().empty());
  }
}

// The second chance to refuse comes after the query has passed, so the refused attempt already
// logs both steps.
TEST_F(FormsTest, UnloadMayBeRefusedInFormUnloadToo) {
  auto& form = Make("frmStubborn");
  form.onUnload = [](int& cancel) { cancel = 1; };
  form.show();
  EXPECT_FALSE(platform::Unload(form));
  EXPECT_TRUE(form.loaded());
  form.onUnload = nullptr;
  EXPECT_TRUE(platform::Unload(form));
  EXPECT_FALSE(form.loaded());
  // Returns true without asking: the log below has two rounds of QueryUnload and Unload for three
  // calls to Unload.
  EXPECT_TRUE(platform::Unload(form)) << "an unloaded window has nothing to refuse";
  EXPECT_EQ(form.log, (std::vector<std::string>{"Initialize", "Load", "QueryUnload 1", "Unload",
                                                "QueryUnload 1", "Unload"}));
}

TEST_F(FormsTest, SessionEndAndTaskManagerCloseEveryLoadedWindowInLoadingOrder) {
  for (const int cause : {platform::kCloseBySessionEnd, platform::kCloseByTaskManager}) {
    SCOPED_TRACE(cause);
    std::vector<std::string> order;
    // The names run against the loading order on purpose: sorted by name, frmFirst would come
    // before frmSecond, so the check can tell the two orders apart.
    auto& first = Make("frmSecond");
    auto& second = Make("frmFirst");
    auto& hidden = Make("frmHidden");
    for (TestForm* f : {&first, &second, &hidden})
      f->onQueryUnload = [&order, f](int&, int c) { order.push_back(f->name() + " " + std::to_string(c)); };
    first.show();
    second.show();
    // Loaded but never shown. It is still expected to get its close request, since being loaded is
    // what counts.
    hidden.load();
    if (cause == platform::kCloseBySessionEnd)
      platform::SimulateSessionEnd();
    else
      platform::SimulateTaskManagerClose();
    ASSERT_TRUE(PumpUntil([] { return platform::LoadedForms().empty(); }));
    const std::string c = " " + std::to_string(cause);
    EXPECT_EQ(order, (std::vector<std::string>{"frmSecond" + c, "frmFirst" + c, "frmHidden" + c}));
    // The next pass uses the same three names, so these windows are forgotten while order, which
    // their handlers refer to, still exists.
    platform::ResetForTests();
  }
}

// A SIGTERM sent as another program sends it, from another thread and with
// nobody waiting for it to be taken: the close requests run on the window
// thread.
TEST_F(FormsTest, ASigtermFromOutsideClosesTheWindowsOnTheWindowThread) {
  auto& form = Make("frmTerminated");
  // A default thread id stands for no thread, so the comparison at the end also fails if the
  // handler never ran.
  std::thread::id closedOn;
  form.onQueryUnload = [&](int&, int) { closedOn = std::this_thread::get_id(); };
  form.show();
  // The join waits only until the signal has been sent. The windows close later, while this thread
  // pumps its events.
  std::thread([] { kill(getpid(), SIGTERM); }).join();
  ASSERT_TRUE(PumpUntil([&] { return !form.loaded(); }));
  EXPECT_EQ(form.log, (std::vector<std::string>{"Initialize", "Load", "QueryUnload 3", "Unload"}));
  EXPECT_EQ(closedOn, std::this_thread::get_id());
}

// Leaves a modal show in four ways. Hiding, directly or from a button, keeps the window loaded,
// while closing or unloading it does not; in all four the caller gets control back.
TEST_F(FormsTest, ModalShowHoldsTheCallerUntilTheWindowIsHiddenOrUnloaded) {
  struct Case {
    const char* how;
    std::function<void(Form&)> leave;
    bool loadedAfter;
  };
  const Case cases[] = {
      {"hide", [](Form& f) { f.hide(); }, true},
      {"button", [](Form& f) { QTest::mouseClick(WidgetOf(f.control("cmdOK")), Qt::LeftButton); }, true},
      {"close box", [](Form& f) { WindowOf(f)->close(); }, false},
      {"unload", [](Form& f) { platform::Unload(f); }, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.how);
    auto& form = Make(std::string("frmModal ") + c.how, [](TestForm& f) {
      Control& ok = f.add(ControlKind::CommandButton, "cmdOK", 0, 0, 1200, 375);
      ok.onClick = [&f] { f.hide(); };
    });
    bool wasModal = false;
    bool returned = false;
    // Has to be queued before the show, because show(true) does not return until the window is
    // left. The queued code then runs in the event loop inside that show, where returned must
    // still be false.
    Later([&] {
      wasModal = form.modal() && QApplication::activeModalWidget() == WindowOf(form);
      EXPECT_FALSE(returned);
      c.leave(form);
    });
    ASSERT_TRUE(Run([&] {
      form.show(true);
      returned = true;
    }));
    EXPECT_TRUE(returned);
    EXPECT_TRUE(wasModal);
    EXPECT_FALSE(form.modal());
    EXPECT_FALSE(form.visible());
    EXPECT_EQ(form.loaded(), c.loadedAfter);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
  }
}

// The same window goes from modeless to modal and back, so neither state may stick to the widget
// between two shows.
TEST_F(FormsTest, AModelessWindowShownModalBecomesModal) {
  auto& form = Make("frmBoth");
  form.show();
  bool wasModal = false;
  Later([&] {
    wasModal = QApplication::activeModalWidget() == WindowOf(form);
    form.hide();
  });
  ASSERT_TRUE(Run([&] { form.show(true); }));
  EXPECT_TRUE(wasModal);
  form.show();
  EXPECT_FALSE(WindowOf(form)->isModal()) << "shown modeless again";
}

TEST_F(FormsTest, EndUnloadsEveryWindowWithoutACloseRequestAndStopsTimers) {
  auto& a = Make("frmEndA", [](TestForm& f) { f.addTimer("tmrTick", 1, true); });
  auto& b = Make("frmEndB");
  a.show();
  b.load();
  ASSERT_TRUE(platform::TimerRunning(a.control("tmrTick")));

  // Run gives false when the code it runs is left by the end of the program, and true when that
  // code finishes.
  EXPECT_FALSE(Run([] { platform::End(); }));
  EXPECT_TRUE(platform::Ended());
  EXPECT_TRUE(platform::LoadedForms().empty());
  EXPECT_FALSE(a.loaded());
  EXPECT_FALSE(WindowOf(a)->isVisible());
  EXPECT_FALSE(platform::TimerRunning(a.control("tmrTick")));
  // Neither QueryUnload nor Unload is logged: no handler gets a say once the program ends. The
  // form objects can still be read afterwards.
  EXPECT_EQ(a.log, (std::vector<std::string>{"Initialize", "Load"}));
  EXPECT_EQ(b.log, (std::vector<std::string>{"Initialize", "Load"}));

  // Nothing of the ended program runs again.
  bool ran = false;
  EXPECT_FALSE(Run([&] { ran = true; }));
  EXPECT_FALSE(ran);
  EXPECT_THROW(platform::DoEvents(), platform::ProgramEnded);
  EXPECT_THROW(platform::MsgBox("late", platform::kOkOnly, "t"), platform::ProgramEnded);
  EXPECT_THROW(platform::InputBox("late", "t"), platform::ProgramEnded);
  // Unlike the calls above, show does not throw in an ended program; it simply leaves the window
  // unloaded.
  a.show();
  EXPECT_FALSE(a.loaded()) << "an ended program loads no window";
  // The late message box threw before its request reached the responder.
  EXPECT_TRUE(boxes.empty());
}

// A handler waits in a loop of DoEvents while a nested handler ends the
// program: the waiting handler is left at its DoEvents.
TEST_F(FormsTest, EndInANestedHandlerLeavesTheWaitingHandler) {
  struct Case {
    const char* nested;
    std::function<void(TestForm&)> start;
  };
  const Case cases[] = {
      {"timer tick", [](TestForm& f) { f.control("tmrEnd").setEnabled(true); }},
      {"close box", [this](TestForm& f) { Later([&f] { WindowOf(f)->close(); }); }},
      {"session end", [](TestForm&) { platform::SimulateSessionEnd(); }},
      {"task manager", [](TestForm&) { platform::SimulateTaskManagerClose(); }},
      {"button",
       [this](TestForm& f) {
         Later([&f] { QTest::mouseClick(WidgetOf(f.control("cmdEnd")), Qt::LeftButton); });
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.nested);
    // The pass before ended its program, and Run does not run code for an ended one, so each pass
    // needs a fresh start.
    platform::ResetForTests();
    auto& form = Make(std::string("frmWait ") + c.nested, [](TestForm& f) {
      f.addTimer("tmrEnd", 1, false).onTimer = [] { platform::End(); };
      f.add(ControlKind::CommandButton, "cmdEnd", 0, 0, 900, 375).onClick = [] { platform::End(); };
    });
    // Serves the close box, session end and task manager cases, which all arrive as a close
    // request. The timer and the button end the program from their own handlers.
    form.onQueryUnload = [](int&, int) { platform::End(); };
    form.show();
    int passes = 0;
    bool resumed = false;
    EXPECT_FALSE(Run([&] {
      c.start(form);
      // The limit turns a failure into a failed check instead of an endless loop. When all is
      // well, DoEvents throws long before it is reached.
      while (passes < 100000) {
        platform::DoEvents();
        ++passes;
      }
      resumed = true;
    }));
    EXPECT_FALSE(resumed);
    EXPECT_LT(passes, 100000);
    EXPECT_TRUE(platform::Ended());
    // rfind with position 0 matches only at the start of the text, so an entry such as QueryUnload
    // followed by a cause does not count as Unload.
    EXPECT_EQ(form.log.back().rfind("Unload", 0), std::string::npos) << "no Form_Unload after the end";
  }
}

// A handler that runs another through the layer (a click, a focus change) is
// left too when that one ends the program.
TEST_F(FormsTest, EndInAHandlerRunByCodeLeavesTheCaller) {
  struct Case {
    const char* how;
    std::function<void(Form&)> run;
  };
  const Case cases[] = {
      {"click", [](Form& f) { f.control("cmdEnd").click(); }},
      {"focus", [](Form& f) { f.control("txtEnd").setFocus(); }},
      {"hide the focused control", [](Form& f) { f.control("cmdAway").setVisible(false); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.how);
    platform::ResetForTests();
    auto& form = Make(std::string("frmCaller ") + c.how, [](TestForm& f) {
      f.add(ControlKind::CommandButton, "cmdEnd", 0, 0, 900, 375).onClick = [] { platform::End(); };
      f.add(ControlKind::CommandButton, "cmdAway", 0, 400, 900, 375);
      f.add(ControlKind::TextBox, "txtEnd", 0, 800, 900, 375).onGotFocus = [] { platform::End(); };
    });
    form.show();
    // Qt delivers focus events only within the active window, so without this the two focus cases
    // would have nothing to trigger them.
    QApplication::setActiveWindow(WindowOf(form));
    WidgetOf(form.control("cmdAway"))->setFocus();
    // Guards the setup: the program must not have ended before the step under test runs.
    ASSERT_FALSE(platform::Ended());
    bool resumed = false;
    EXPECT_FALSE(Run([&] {
      c.run(form);
      resumed = true;
    }));
    EXPECT_FALSE(resumed);
    EXPECT_TRUE(platform::Ended());
  }
}

// The main loop stops with the program; the loop is never told to stop when
// it does not run, which would end every later loop (a message box's) at once.
TEST_F(FormsTest, TheMainLoopEndsWithTheProgramAndLaterLoopsStillRun) {
  // The loop returns 7 only if it lives until its own timer fires. A loop that was told to stop
  // from elsewhere returns some other value.
  auto loopRuns = [] {
    QEventLoop loop;
    QTimer::singleShot(0, &loop, [&loop] { loop.exit(7); });
    return loop.exec() == 7;
  };
  int argc = 1;
  char name[] = "forms_test";
  char* argv[] = {name, nullptr};
  platform::Application app(argc, argv);

  // Here the program ends inside the start function itself. The second run below ends from a click
  // that is handled after its start function has returned.
  EXPECT_EQ(app.run([] { platform::End(); }), 0);
  EXPECT_TRUE(loopRuns());

  platform::ResetForTests();
  auto& form = Make("frmMain", [](TestForm& f) {
    f.add(ControlKind::CommandButton, "cmdQuit", 0, 0, 900, 375).onClick = [] { platform::End(); };
  });
  EXPECT_EQ(app.run([&] {
    form.show();
    Later([&form] { QTest::mouseClick(WidgetOf(form.control("cmdQuit")), Qt::LeftButton); });
  }),
            0);
  EXPECT_TRUE(platform::Ended());
  EXPECT_TRUE(loopRuns());
}

TEST_F(FormsTest, ResetForgetsEveryWindowTheEndedStateAndPendingCloseRequests) {
  auto& old = Make("frmOld");
  old.show();
  // Both requests are made and then overtaken by the end of the program and the reset, so they
  // must be dropped along with the old window.
  platform::SimulateSessionEnd();
  platform::SimulateTaskManagerClose();
  EXPECT_FALSE(Run([] { platform::End(); }));

  platform::ResetForTests();
  EXPECT_FALSE(platform::Ended());
  EXPECT_EQ(platform::ExistingForm("frmOld"), nullptr);
  EXPECT_TRUE(platform::LoadedForms().empty());

  // Reuses the old name without registering it again. A log with just Initialize shows that this
  // is a new object.
  auto& fresh = platform::TheForm<TestForm>("frmOld");
  EXPECT_EQ(fresh.log, (std::vector<std::string>{"Initialize"}));
  fresh.show();
  bool ran = false;
  EXPECT_TRUE(Run([&] { ran = true; }));
  EXPECT_TRUE(ran);
  // Gives a leftover request 20 passes with a short wait in each to turn up, since one may arrive
  // later than the first pass.
  for (int i = 0; i < 20; ++i) {
    platform::DoEvents();
    QTest::qWait(1);
  }
  EXPECT_TRUE(fresh.loaded()) << "close requests of the forgotten program do not reach the new one";
  // Initialize and Load make 2 entries; a request that got through would add a QueryUnload.
  EXPECT_EQ(fresh.log.size(), 2u);
}

// A window that is unloaded while one of its handlers waits: the handler
// carries on with the window's controls, and later events for the window
// reach none of its handlers.
TEST_F(FormsTest, AWindowUnloadedDuringItsHandlerKeepsItsControlsAndGetsNoMoreEvents) {
  auto& form = Make("frmReentry", [this](TestForm& f) {
    Control& wait = f.add(ControlKind::CommandButton, "cmdWait", 0, 0, 1200, 375);
    Control& label = f.add(ControlKind::Label, "lblStatus", 0, 400, 2400, 300);
    Control& text = f.add(ControlKind::TextBox, "txtEntry", 0, 800, 1200, 300);
    Control& list = f.add(ControlKind::ListBox, "lstNumbers", 0, 1200, 1200, 900);
    Control& check = f.add(ControlKind::CheckBox, "chkOption", 1500, 0, 1200, 300);
    Control& option = f.add(ControlKind::OptionButton, "optOne", 1500, 400, 1200, 300);
    Control& timer = f.addTimer("tmrTick", 1, false);
    Control& menu = f.addMenu("mnuFile", "&File");
    Control& item = f.addMenu("mnuItem", "&Item", &menu);
    for (const char* e : {"1", "2", "3"}) list.addItem(e);
    wait.onClick = [this, &f, &label, &list] {
      // The close is queued and then handled by DoEvents in the loop below, so the window unloads
      // while this click handler is still on the stack. The limit of 50 passes keeps a failed
      // close from hanging the test.
      Later([&f] { WindowOf(f)->close(); });
      for (int i = 0; i < 50 && f.loaded(); ++i) platform::DoEvents();
      // Still the window's own controls, after its unload.
      label.setCaption("after the unload");
      // The list goes from 1, 2, 3 to 2, 3 and then to 2, 3, 4, which is why entry 2 is expected
      // to read 4 afterwards.
      list.removeItem(0);
      list.addItem("4");
      f.control("txtEntry").setText("typed");
    };
    label.onClick = Note("lblStatus Click");
    label.onMouseDown = [this](int, int, int, int) { events.push_back("lblStatus MouseDown"); };
    text.onChange = Note("txtEntry Change");
    text.onKeyPress = [this](int&) { events.push_back("txtEntry KeyPress"); };
    text.onGotFocus = Note("txtEntry GotFocus");
    list.onClick = Note("lstNumbers Click");
    check.onClick = Note("chkOption Click");
    option.onClick = Note("optOne Click");
    timer.onTimer = Note("tmrTick Timer");
    item.onClick = Note("mnuItem Click");
  });
  form.show();
  // Pixel 300, 220 lies clear of the controls: the widest reach 2700 / 15 = 180 across and the
  // lowest ends at 2100 / 15 = 140 down.
  QWidget* client = WindowOf(form)->childAt(QPoint(300, 220));
  ASSERT_NE(client, nullptr);
  ASSERT_EQ(client->parentWidget(), WindowOf(form)) << "the client area, no control";
  QTest::mouseClick(WidgetOf(form.control("cmdWait")), Qt::LeftButton);
  ASSERT_FALSE(form.loaded());
  EXPECT_EQ(form.log.back(), "Unload");
  EXPECT_EQ(form.control("lblStatus").caption(), "after the unload");
  EXPECT_EQ(form.control("lstNumbers").list(2), "4");
  // Drops what was noted up to and during the unload, so that the final check sees only events
  // that came after it.
  events.clear();

  Control& timer = form.control("tmrTick");
  // An enabled timer runs only for a loaded window, so setting the property here must not start
  // it.
  timer.setEnabled(true);
  EXPECT_FALSE(platform::TimerRunning(timer));
  // The input goes straight to the widgets, which still exist although their window is unloaded.
  // Neither the handlers nor the values of the controls may react.
  QTest::mouseClick(WidgetOf(form.control("lblStatus")), Qt::LeftButton);
  QTest::mouseClick(WidgetOf(form.control("chkOption")), Qt::LeftButton);
  QTest::mouseClick(WidgetOf(form.control("optOne")), Qt::LeftButton);
  QTest::keyClicks(WidgetOf(form.control("txtEntry")), "abc");
  QTest::keyClick(WidgetOf(form.control("lstNumbers")), Qt::Key_Down);
  QTest::mouseClick(client, Qt::LeftButton);
  QTest::keyClick(WindowOf(form), Qt::Key_A);
  WidgetOf(form.control("txtEntry"))->setFocus();
  platform::TriggerMenu(form.control("mnuItem"));
  WindowOf(form)->close();
  // Long enough for a timer with an interval of 1 to tick if it had been started after all.
  QTest::qWait(5);
  EXPECT_EQ(events, std::vector<std::string>{});
  EXPECT_EQ(form.log.back(), "Unload");
  EXPECT_EQ(form.control("txtEntry").text(), "typed");
  EXPECT_EQ(form.control("chkOption").value(), platform::kUnchecked);
  EXPECT_TRUE(untrapped.empty());
}

// Whatever type is thrown, one report per failure is expected: a platform error keeps its number,
// a standard exception becomes an internal error with its own text, lack of memory has its own
// number, and anything else gets a general text.
TEST_F(FormsTest, ErrorsReachingTheDispatchAreReportedAndTheProgramCarriesOn) {
  struct Case {
    std::function<void()> fail;
    int number;
    std::string description;
  };
  const Case cases[] = {
      {[] { platform::Raise(platform::kInvalidCall); }, platform::kInvalidCall,
       "Invalid procedure call or argument"},
      {[] { throw std::runtime_error("broken"); }, platform::kInternalError, "broken"},
      {[] { throw std::bad_alloc(); }, platform::kOutOfMemory, "Out of memory"},
      {[] { throw 42; }, platform::kInternalError, "Internal error"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.description);
    testing_support::ExpectUntrappedError(c.number);
    untrapped.clear();
    platform::ResetForTests();
    auto& form = Make("frmFaulty", [&](TestForm& f) {
      f.add(ControlKind::CommandButton, "cmdFail", 0, 0, 900, 375).onClick = c.fail;
      f.add(ControlKind::CommandButton, "cmdFine", 0, 400, 900, 375).onClick = Note("cmdFine Click");
      f.addTimer("tmrFail", 1, false).onTimer = [&f, &c] {
        // Switched off before failing, so the timer reports once. Left on, it would tick again and
        // push the count past the 2 that is waited for below.
        f.control("tmrFail").setEnabled(false);
        c.fail();
      };
    });
    // A handler that fails has not agreed to the close, so the window must stay loaded.
    form.onQueryUnload = [&](int&, int) { c.fail(); };
    form.show();
    events.clear();

    QTest::mouseClick(WidgetOf(form.control("cmdFail")), Qt::LeftButton);
    form.control("tmrFail").setEnabled(true);
    ASSERT_TRUE(PumpUntil([&] { return untrapped.size() == 2; }));
    WindowOf(form)->close();
    QTest::mouseClick(WidgetOf(form.control("cmdFine")), Qt::LeftButton);

    // One report each from the button, the timer and the close request, in that order. The click
    // on cmdFine adds none and shows that events are still delivered.
    ASSERT_EQ(untrapped.size(), 3u);
    for (const auto& e : untrapped) {
      EXPECT_EQ(e.number(), c.number);
      EXPECT_EQ(e.description(), c.description);
    }
    EXPECT_TRUE(form.loaded()) << "a close that failed leaves the window";
    EXPECT_EQ(events, (std::vector<std::string>{"cmdFine Click"}));
    EXPECT_FALSE(platform::Ended());
  }
}

TEST_F(FormsTest, DoEventsRunsWhatIsPendingOncePerPass) {
  // Serves as context for the timers. After the third pass one more shot is still pending and
  // refers to the locals of this test; Qt drops it when owner is destroyed.
  QObject owner;
  int runs = 0;
  std::function<void()> again = [&] {
    ++runs;
    QTimer::singleShot(0, &owner, again);  // always more to do, and each pass still returns
  };
  QTimer::singleShot(0, &owner, again);
  for (int i = 0; i < 3; ++i) platform::DoEvents();
  EXPECT_EQ(runs, 3);
}

TEST_F(FormsTest, MessageBoxesAndTheInputBoxGoThroughTheResponders) {
  EXPECT_EQ(platform::MsgBox("Ready\r\nto play", platform::kInformation, "Brisavel"), platform::kAnswerOk);
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].text, "Ready\r\nto play");
  EXPECT_EQ(boxes[0].style, platform::kInformation);
  EXPECT_EQ(boxes[0].title, "Brisavel");

  inputAnswers = {"12"};
  // The default text is passed on in the request but does not replace the answer: the result is
  // 12, not 3000.
  EXPECT_EQ(platform::InputBox("Delay?", "Set Delay", "3000"), "12");
  EXPECT_EQ(platform::InputBox("Delay?", "Set Delay"), "");
  ASSERT_EQ(inputs.size(), 2u);
  EXPECT_EQ(inputs[0].prompt, "Delay?");
  EXPECT_EQ(inputs[0].title, "Set Delay");
  EXPECT_EQ(inputs[0].defaultText, "3000");

  // A responder that ends the program (as a nested handler would) leaves the caller.
  platform::SetMessageBoxResponder([](const platform::MessageBoxRequest&) -> int { platform::End(); });
  bool resumed = false;
  EXPECT_FALSE(Run([&] {
    platform::MsgBox("bye", platform::kOkOnly, "t");
    resumed = true;
  }));
  EXPECT_FALSE(resumed);
}

TEST_F(FormsTest, AWindowLoadedAgainStartsFromItsDesignAndRaisesNothing) {
  auto& form = Make("frmFresh", [this](TestForm& f) {
    f.setCaption("Fresh");
    Control& status = f.add(ControlKind::Label, "lblStatus", 0, 0, 2400, 300);
    status.setCaption("design");
    Control& list = f.add(ControlKind::ListBox, "lstNumbers", 0, 400, 1200, 900);
    list.addItem("1");
    Control& check = f.add(ControlKind::CheckBox, "chkOption", 1500, 0, 1200, 300);
    Control& text = f.add(ControlKind::TextBox, "txtEntry", 1500, 400, 1200, 300);
    check.onClick = Note("chkOption Click");
    text.onChange = Note("txtEntry Change");
  });
  form.show();
  form.setCaption("Changed");
  form.control("lblStatus").setCaption("changed");
  form.control("lstNumbers").addItem("2");
  // This and the next line raise Click and Change, which is why events is cleared before the
  // window is shown again.
  form.control("chkOption").setValue(platform::kChecked);
  form.control("txtEntry").setText("typed");
  ASSERT_TRUE(platform::Unload(form));
  events.clear();

  form.show();
  EXPECT_EQ(form.caption(), "Fresh");
  EXPECT_EQ(form.control("lblStatus").caption(), "design");
  // The item from the design is back and the one added at run time is gone. Keeping both, or
  // adding the design's item to the old list, would give more than 1.
  EXPECT_EQ(form.control("lstNumbers").listCount(), 1);
  EXPECT_EQ(form.control("chkOption").value(), platform::kUnchecked);
  EXPECT_EQ(form.control("txtEntry").text(), "");
  EXPECT_EQ(WindowOf(form)->windowTitle(), "Fresh");
  EXPECT_EQ(events, std::vector<std::string>{}) << "putting the design back raises no event";

  // Changes the value without a Click, and the plain setValue after it does raise one. This also
  // proves that the handlers still work after the second load.
  form.control("chkOption").setValueWithoutClick(platform::kChecked);
  EXPECT_EQ(form.control("chkOption").value(), platform::kChecked);
  EXPECT_EQ(events, std::vector<std::string>{});
  form.control("chkOption").setValue(platform::kUnchecked);
  EXPECT_EQ(events, std::vector<std::string>{"chkOption Click"});
}

}  // namespace
}  // namespace platform_test
