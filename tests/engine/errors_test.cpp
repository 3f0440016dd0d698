// The error record and its reporter: what ErrorHandler tells the user, the
// trap convention, and failures that reach an event handler untrapped.
#include "engine/errors.h"

#include <gtest/gtest-spi.h>

#include <new>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/status.h"
#include "platform/app.h"
#include "platform/error.h"
#include "platform/testing.h"
#include "engine/main_window.h"
#include "tests/support/keno_test.h"
#include "tests/support/passes.h"
#include "secret/secret_panel.h"
#include "window/help_windows.h"
#include "window/main_window.h"

namespace {

using namespace keno;
using testing_support::PassCounter;

// Small enough to keep the tests quick, yet not zero, so that a wait that was skipped shows in the
// pass count.
constexpr Int16 kWait = 5;

class ErrorsTest : public testing_support::KenoTest {
 protected:
  void SetUp() override {
    KenoTest::SetUp();
    // Every box also notes how many status texts had been shown by then.
    platform::SetMessageBoxResponder([this](const platform::MessageBoxRequest& r) {
      boxes.push_back(r);
      statusTextsAtBox.push_back(statusTexts.size());
      return platform::kAnswerOk;
    });
    ProgramTitle = "Brisavel Version 6.0b for Windows 95";
    SetSystemStatus(kTrue);
    SetSystemDelayOn(kTrue);
    SetSystemDelayInterval(kWait);
    platform::TheForm<window::KenoWindow>();
  }

  void ExpectFileNotFoundBox() {
    // An assertion and not an expectation, because the lines below read the first box. It also
    // demands that there is no second one.
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, "File not found");
    EXPECT_EQ(boxes[0].title, "ErrorHandler");
    EXPECT_EQ(boxes[0].style, platform::kCritical);
  }

  std::vector<size_t> statusTextsAtBox;
};

TEST_F(ErrorsTest, FileNotFoundShowsTheBoxThenTheStatusLineForTheWait) {
  ErrorNumber = 53;
  PassCounter counter;
  ErrorHandler();
  ExpectFileNotFoundBox();
  // No text had been shown when the box opened, which proves the order box first, status line
  // second.
  EXPECT_EQ(statusTextsAtBox[0], 0u);
  EXPECT_EQ(statusTexts, std::vector<std::string>{"Error # 53, File not found"});
  // The reporter waits one pass for each unit of the configured delay.
  EXPECT_EQ(counter.passes(), kWait);
  // Reporting does not clear the record, so the number can still be read afterwards.
  EXPECT_EQ(ErrorNumber, 53);
}

TEST_F(ErrorsTest, FileNotFoundWithTheDisplayOffShowsOnlyTheBox) {
  SetSystemStatus(kFalse);
  ErrorNumber = 53;
  PassCounter counter;
  ErrorHandler();
  ExpectFileNotFoundBox();
  EXPECT_TRUE(statusTexts.empty());
  // With the display off the wait is dropped along with the text.
  EXPECT_EQ(counter.passes(), 0);
}

TEST_F(ErrorsTest, EveryOtherNumberPassesSilently) {
  // Takes in zero, the direct neighbour 52, the negated 53 and the largest Int16, so a loose
  // comparison with 53 would be caught.
  for (Int16 number : {Int16{0}, Int16{9}, Int16{62}, Int16{52}, Int16{-53}, Int16{730}, Int16{32767}}) {
    SCOPED_TRACE(number);
    ErrorNumber = number;
    ErrorSource = "source";
    ErrorDescription = "description";
    PassCounter counter;
    ErrorHandler();
    EXPECT_TRUE(boxes.empty());
    EXPECT_TRUE(statusTexts.empty());
    EXPECT_EQ(counter.passes(), 0);
    EXPECT_EQ(ErrorNumber, number);
    EXPECT_EQ(ErrorSource, "source");
    EXPECT_EQ(ErrorDescription, "description");
  }
}

// Follows the trap convention through three steps: a failure ends its own step, fills the record
// and lets the next step run.
TEST_F(ErrorsTest, ATrappedStepLeavesTheRecordAndTheNextStepRuns) {
  // Given a value by hand so that the check further down can show that trapping does not write it.
  ErrorLocation = "before";
  std::vector<std::string> ran;
  Trapped([&] {
    ran.push_back("first");
    platform::Raise(platform::kSubscriptOutOfRange);
    ran.push_back("after the failure");
  });
  Trapped([&] { ran.push_back("second"); });
  EXPECT_EQ(ran, (std::vector<std::string>{"first", "second"}));
  EXPECT_EQ(ErrorNumber, platform::kSubscriptOutOfRange);
  // The source recorded for an error raised without naming one; the exception thrown further down
  // brings its own.
  EXPECT_EQ(ErrorSource, "kenoplay");
  EXPECT_EQ(ErrorDescription, "Subscript out of range");
  EXPECT_TRUE(boxes.empty());

  // A later failure overwrites what it writes and leaves the context alone;
  // a missing file is reported before the next step.
  Trapped([] { throw platform::RuntimeError(platform::kFileNotFound, "reader", "keno.win missing"); });
  Trapped([&] { ran.push_back("third"); });
  EXPECT_EQ(ErrorNumber, platform::kFileNotFound);
  EXPECT_EQ(ErrorSource, "reader");
  EXPECT_EQ(ErrorDescription, "keno.win missing");
  EXPECT_EQ(ErrorLocation, "before");
  // Exactly one box in the whole test, so the subscript error before it stayed silent.
  ExpectFileNotFoundBox();
  EXPECT_EQ(statusTexts, std::vector<std::string>{"Error # 53, File not found"});
  EXPECT_EQ(ran.back(), "third");
}

TEST_F(ErrorsTest, ANumberBeyond16BitsIsKeptAtTheNearestEndNeverAsAnotherNumber) {
  struct Case {
    int number;
    Int16 recorded;
  };
  // 65589 would wrap to 53 and report a missing file that is not missing.
  const std::vector<Case> cases = {
      {65536 + 53, 32767}, {32768, 32767}, {-32769, -32768}, {-65536 + 53, -32768}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.number);
    Trapped([&] { throw platform::RuntimeError(c.number, "source", "description"); });
    EXPECT_EQ(ErrorNumber, c.recorded);
    EXPECT_TRUE(boxes.empty());
  }
}

TEST_F(ErrorsTest, AFailureThatEscapesAnEventHandlerIsRecordedAndTheProgramCarriesOn) {
  struct Case {
    std::string label;
    std::function<void()> handler;
    Int16 number;
    std::string description;
  };
  const std::vector<Case> cases = {
      {"run-time error", [] { platform::Raise(platform::kTypeMismatch); }, 13, "Type mismatch"},
      {"out of memory", [] { throw std::bad_alloc(); }, 7, "Out of memory"},
      {"other exception", [] { throw std::runtime_error("vector too long"); }, 51, "vector too long"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    testing_support::ExpectUntrappedError(c.number);
    bool nextStatementRan = false;
    EXPECT_TRUE(Run([&] {
      c.handler();
      nextStatementRan = true;
    }));
    EXPECT_FALSE(nextStatementRan);
    EXPECT_EQ(ErrorNumber, c.number);
    EXPECT_EQ(ErrorSource, "kenoplay");
    EXPECT_EQ(ErrorDescription, c.description);
    EXPECT_TRUE(boxes.empty());
    EXPECT_FALSE(platform::Ended());
    // The next event runs as usual.
    bool nextEventRan = false;
    EXPECT_TRUE(Run([&] { nextEventRan = true; }));
    EXPECT_TRUE(nextEventRan);
  }

  // A missing file that reaches the dispatch is reported as a trapped one is.
  testing_support::ExpectUntrappedError(platform::kFileNotFound);
  EXPECT_TRUE(Run([] { platform::Raise(platform::kFileNotFound); }));
  EXPECT_EQ(ErrorNumber, 53);
  ExpectFileNotFoundBox();
  EXPECT_EQ(statusTexts, std::vector<std::string>{"Error # 53, File not found"});
}

// A failure that escapes its handler ends the handler and the game carries on:
// the tests fail on it unless they announced its number.
void Mismatch() { platform::Raise(platform::kTypeMismatch); }
void ThrowNumber() { throw 42; }

TEST_F(ErrorsTest, AnUntrappedFailureTheTestDidNotAnnounceFailsTheTestByNumber) {
  EXPECT_NONFATAL_FAILURE(Run(Mismatch), "Untrapped error # 13, Type mismatch");
  EXPECT_NONFATAL_FAILURE(Run(ThrowNumber), "Untrapped error # 51, Internal error");
  // Announced, 51 passes; another number still fails.
  testing_support::ExpectUntrappedError(platform::kInternalError);
  EXPECT_TRUE(Run(ThrowNumber));
  EXPECT_NONFATAL_FAILURE(Run(Mismatch), "Untrapped error # 13");
}

// A misspelled name in a trapping handler only sets the error record, and the
// game carries on as if nothing happened: the tests fail on it instead.
void MisspelledControl() { Trapped([] { KenoControl("cmdQuickPlayy").setEnabled(true); }); }
// Procedures are called by a text name that the compiler cannot check, so a typing error shows up
// just when the call runs.
void MisspelledProcedure() { Trapped([] { Keno().call("cmdQuickplay_Clik"); }); }
void MisspelledWindow() { Trapped([] { platform::FormNamed("frmWinnning"); }); }

TEST_F(ErrorsTest, AMisspelledNameInAHandlerFailsTheTestByName) {
  // Each line expects one test failure containing the given text and absorbs it, so this test
  // passes when the misspelling is reported in spite of the trap.
  EXPECT_NONFATAL_FAILURE(Run(MisspelledControl), "No such control: Keno.cmdQuickPlayy");
  EXPECT_NONFATAL_FAILURE(Run(MisspelledProcedure), "No such procedure: Keno.cmdQuickplay_Clik");
  EXPECT_NONFATAL_FAILURE(Run(MisspelledWindow), "No such window: frmWinnning");
}

// A window the game shows that is not part of the program (its registration
// taken back here) fails in the same way: nothing passes over it quietly.
TEST_F(ErrorsTest, AWindowThatIsNotThereFailsTheTestByName) {
  testing_support::ExpectUntrappedError(platform::kControlNotFound);
  ASSERT_TRUE(StartGame());
  platform::RegisterForm(std::string(window::AboutWindow::kName), nullptr);
  platform::RegisterForm(std::string(secret::SecretPanel::kName), nullptr);
  EXPECT_NONFATAL_FAILURE(Run([] { platform::TriggerMenu(KenoControl("mnuAbout")); }), "No such window: frmAbout");
  EXPECT_NONFATAL_FAILURE(Run([] { KenoControl("cmdSecret").click(); }), "No such window: frmSecret");
}

TEST_F(ErrorsTest, AMissingNameTheTestExpectsIsTheGamesRunTimeError) {
  // Must come before the lookups: from here on a missing name is collected in MissingNames instead
  // of failing the test, and the game sees its ordinary run-time error.
  testing_support::ExpectMissingNames();
  EXPECT_TRUE(Run([] { Trapped([] { KenoControl("cmdQuickPlayy").setEnabled(true); }); }));
  EXPECT_EQ(ErrorNumber, platform::kControlNotFound);
  EXPECT_TRUE(Run([] { Trapped([] { Keno().call("cmdQuickplay_Clik"); }); }));
  EXPECT_EQ(ErrorNumber, platform::kNotSupported);
  // Names are listed with their window and in the order they were missed, which lets a test state
  // exactly which ones it expected.
  EXPECT_EQ(testing_support::MissingNames(),
            (std::vector<std::string>{"Keno.cmdQuickPlayy", "Keno.cmdQuickplay_Clik"}));
  EXPECT_TRUE(boxes.empty());
}

}  // namespace
