// The command shell: its replies, what it leaves of the command, Quit by the
// chosen way, and that a command reaches nothing outside the window.
#include <QTest>

#include <filesystem>

#include "platform/testing.h"
#include "secret/command_interpreter.h"
#include "tests/support/keno_test.h"
#include "secret/command_shell_window.h"

namespace {

// Shell() and C() look the form and its controls up on every call and keep no reference, so a test
// may tear the fixture down and set it up again midway.
class CommandShellTest : public testing_support::KenoTest {
 protected:
  static platform::Form& Shell() { return platform::TheForm<secret::CommandShellWindow>(); }
  static platform::Control& C(std::string_view name) { return Shell().control(name); }
  void ShowShell() { ASSERT_TRUE(Run([] { Shell().show(); })); }
  // Goes the way a user does, replacing the text and then clicking Execute, so the button's click
  // code is tested along with the interpreter.
  static void Type(const std::string& command) {
    C("txtCommand").setText(command);
    C("cmdCommandExecute").click();
  }
};

TEST_F(CommandShellTest, IsBuiltAtLoadWithHideChosen) {
  ShowShell();
  EXPECT_EQ(Shell().caption(), "Brisavel Command Shell Version 6.0b");
  EXPECT_EQ(C("optHide").value(), -1);
  EXPECT_EQ(C("optUnload").value(), 0);
  EXPECT_FALSE(C("txtMessage").enabled());
  EXPECT_TRUE(C("cmdCommandExecute").isDefault());
  EXPECT_TRUE(C("cmdQuit").isCancel());
  EXPECT_EQ(platform::WindowOf(Shell())->size(), QSize(713, 118));
}

TEST_F(CommandShellTest, EveryCommandButTheEmptyOneIsAcceptedAndNothingIsCarriedOut) {
  // Any leftover of an earlier run is removed first, since the last check takes the marker's
  // existence as proof that a command was carried out.
  const auto marker = std::filesystem::temp_directory_path() / "kenoplay-shell-marker";
  std::filesystem::remove(marker);
  const std::string touch = "touch " + marker.string();
  struct Case {
    std::string command;
    const char* reply;
  };
  // One blank already counts as a command. The others would create the marker if a system shell
  // got them: plainly, through substitution, sequence, pipe or backticks, or through a
  // redirection.
  const Case cases[] = {
      {"", "Error: null command."},
      {" ", "Command accepted."},
      {touch, "Command accepted."},
      {"$(" + touch + ") ; " + touch + " | " + touch + " && `" + touch + "`", "Command accepted."},
      {"dir C:\\ > " + marker.string(), "Command accepted."},
  };
  ShowShell();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.command);
    // The second round starts with the reply and the command of the first still in the boxes, so a
    // reply that was appended or a command that was altered would show.
    for (int twice = 0; twice < 2; ++twice) {
      Type(c.command);
      EXPECT_EQ(C("txtMessage").text(), c.reply);
      EXPECT_EQ(C("txtCommand").text(), c.command) << "the command line stays as typed";
    }
  }
  EXPECT_FALSE(std::filesystem::exists(marker));
  EXPECT_TRUE(boxes.empty());
}

TEST_F(CommandShellTest, EnterExecutesAndEscapeQuits) {
  ShowShell();
  C("txtCommand").setText("help");
  // The keys go to the window, not to a button, so they work only through cmdCommandExecute being
  // the default and cmdQuit the cancel button.
  QTest::keyClick(platform::WindowOf(Shell()), Qt::Key_Return);
  EXPECT_EQ(C("txtMessage").text(), "Command accepted.");
  QTest::keyClick(platform::WindowOf(Shell()), Qt::Key_Escape);
  EXPECT_FALSE(Shell().visible());
}

TEST_F(CommandShellTest, QuitHidesUnloadsOrRefusesAsTheOptionsSay) {
  struct Case {
    const char* choice;  // nullptr: neither option chosen
    bool loaded;
    bool visible;
    bool box;
  };
  const Case cases[] = {
      {"optHide", true, false, false},
      {"optUnload", false, false, false},
      {nullptr, true, true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.choice ? c.choice : "neither");
    // Each case starts from a fresh shell. The calls stay paired, because the framework's own
    // SetUp precedes the first TearDown here and its TearDown follows the last SetUp.
    TearDown();
    SetUp();
    boxes.clear();
    ShowShell();
    Type("status");
    if (c.choice) {
      C(c.choice).setValue(-1);
    } else {
      // optUnload is 0 from the load, so clearing optHide leaves neither option chosen.
      C("optHide").setValueWithoutClick(0);
    }
    C("cmdQuit").click();
    EXPECT_EQ(Shell().loaded(), c.loaded);
    EXPECT_EQ(Shell().visible(), c.visible);
    // Stops the test on a wrong count, as boxes[0] below must exist.
    ASSERT_EQ(boxes.size(), c.box ? 1u : 0u);
    if (c.box) {
      EXPECT_EQ(boxes[0].text, "Error: unload type not determined");
      EXPECT_EQ(boxes[0].title, "Command Shell");
      EXPECT_EQ(boxes[0].style, platform::kCritical);
    }
    // Shown again: a hidden shell kept its texts, an unloaded one starts
    // as designed.
    ShowShell();
    const bool kept = c.loaded;
    EXPECT_EQ(C("txtCommand").text(), kept ? "status" : "");
    EXPECT_EQ(C("txtMessage").text(), kept ? "Command accepted." : "");
    if (!c.loaded) {
      // The case had chosen optUnload, so finding optHide chosen shows that the options were built
      // anew too.
      EXPECT_EQ(C("optHide").value(), -1);
    }
  }
}

// A window whose ValidCommand refuses every command.
class StrictWindow : public platform::Form {
 public:
  StrictWindow() : platform::Form("frmStrict") {
    add(platform::ControlKind::TextBox, "txtIn", 0, 0, 1000, 300);
    add(platform::ControlKind::TextBox, "txtOut", 0, 300, 1000, 300);
    // Returning 0 refuses the command. The interpreter gets no window passed to it and has to
    // reach this function through the text box it is given.
    defineFunction("ValidCommand", [](const std::string&) { return 0; });
  }
};

TEST_F(CommandShellTest, TheInterpreterAsksTheCommandBoxsWindow) {
  platform::RegisterForm("frmStrict", [] { return std::make_unique<StrictWindow>(); });
  platform::Form& strict = platform::FormNamed("frmStrict");
  strict.control("txtIn").setText("anything");
  EXPECT_EQ(secret::ExecuteCommand(strict.control("txtIn"), strict.control("txtOut")), "ERROR");
  EXPECT_EQ(strict.control("txtOut").text(), "Error: unknown command.");
  // The empty text is tested before ValidCommand is asked: this window would refuse it as well,
  // yet the reply is the null command one and the result is empty, not ERROR.
  strict.control("txtIn").setText("");
  EXPECT_EQ(secret::ExecuteCommand(strict.control("txtIn"), strict.control("txtOut")), "");
  EXPECT_EQ(strict.control("txtOut").text(), "Error: null command.");
  EXPECT_EQ(secret::ExecuteCommand(C("txtCommand"), C("txtMessage")), "");
}

}  // namespace
