/*
 * Puts the program back to its start before each test and turns silent faults into test failures.
 * Hooks on the platform report missing names and untrapped errors, and compare them with what the
 * running test announced in one shared record. The fixture answers the message and input boxes
 * itself and records them together with the status captions, so a test runs without a user and
 * checks afterwards what was shown. The hooks are installed once for the whole run, the responders
 * and the observer anew for each test.
 */
#include "tests/support/keno_test.h"

#include <algorithm>

#include "app/program.h"
#include "engine/errors.h"
#include "platform/random.h"
#include "window/main_window.h"

namespace testing_support {

namespace {

// What the running test announced and what it met.
struct FaultCheck {
  // Covers every missing name until the next test, while errors are announced number by number.
  bool missingNamesExpected = false;
  std::vector<std::string> names;
  std::vector<int> announcedErrors;
};

FaultCheck& Check() {
  // One record for the whole process, because the hooks capture nothing and have to reach it from
  // outside a fixture.
  static FaultCheck check;
  return check;
}

const char* KindOf(platform::MissingName what) {
  switch (what) {
    case platform::MissingName::Control: return "control";
    case platform::MissingName::Window: return "window";
    case platform::MissingName::Procedure: return "procedure";
  }
  return "name";
}

// Starts every test with nothing announced and nothing recorded.
class FaultCheckListener : public ::testing::EmptyTestEventListener {
  // GoogleTest calls this before the fixture is built, so an announcement made in SetUp still
  // holds in the test body.
  void OnTestStart(const ::testing::TestInfo&) override { Check() = {}; }
};

}  // namespace

void ExpectMissingNames(bool expected) { Check().missingNamesExpected = expected; }

const std::vector<std::string>& MissingNames() { return Check().names; }

void ExpectUntrappedError(int number) { Check().announcedErrors.push_back(number); }

void CheckMissingNamesAndUntrappedErrors() {
  platform::SetMissingNameHook([](platform::MissingName what, const std::string& name) {
    // Recorded even when expected, so that a test can check which names were missed.
    Check().names.push_back(name);
    if (!Check().missingNamesExpected) ADD_FAILURE() << "No such " << KindOf(what) << ": " << name;
  });
  platform::SetUntrappedErrorHook([](const platform::RuntimeError& e) {
    const auto& announced = Check().announcedErrors;
    // A match does not use up the announcement: one call covers repeated errors with the same
    // number.
    if (std::find(announced.begin(), announced.end(), e.number()) == announced.end())
      ADD_FAILURE() << "Untrapped error # " << e.number() << ", " << e.description() << " (" << e.source() << ")";
  });
  ::testing::UnitTest::GetInstance()->listeners().Append(new FaultCheckListener);
}

void ResetEngine() { app::ResetProgramState(); }

void KenoTest::SetUp() {
  platform::ResetForTests();
  ResetEngine();
  platform::SetPassQuantum(std::chrono::nanoseconds(0));
  // A fixed state makes the random draws the same on each run.
  platform::SetRandomState(20261221);
  platform::SetMessageBoxResponder([this](const platform::MessageBoxRequest& r) {
    boxes.push_back(r);
    return platform::kAnswerOk;
  });
  platform::SetInputBoxResponder([this](const platform::InputBoxRequest& r) {
    inputs.push_back(r);
    // With no answers left the box returns an empty string instead of reading from an empty
    // vector.
    if (inputAnswers.empty()) return std::string();
    std::string answer = inputAnswers.front();
    inputAnswers.erase(inputAnswers.begin());
    return answer;
  });
  platform::SetUntrappedErrorHandler(keno::RecordUntrappedError);
  platform::SetCaptionObserver([this](const platform::Control& c, const std::string& text) {
    if (c.name() == "lblStatus") {
      windowStatusTexts[c.form().name()].push_back(text);
      if (c.form().name() == "Keno") statusTexts.push_back(text);
    }
    // Called last, so a test's callback already finds the new text in the records.
    if (onCaption) onCaption(c, text);
  });
  app::RegisterForms();
}

void KenoTest::TearDown() {
  // The observer writes into this fixture, so it is detached before the reset and nothing more is
  // recorded.
  platform::SetCaptionObserver(nullptr);
  platform::ResetForTests();
  ResetEngine();
}

std::vector<std::string> KenoTest::ShownStatusTexts() const {
  std::vector<std::string> shown;
  for (const auto& t : statusTexts)
    if (!t.empty()) shown.push_back(t);
  return shown;
}

const std::vector<std::string>& KenoTest::StatusTextsOf(std::string_view window) const {
  // The function returns a reference, so the empty result needs an object that outlives the call.
  static const std::vector<std::string> none;
  const auto it = windowStatusTexts.find(window);
  return it == windowStatusTexts.end() ? none : it->second;
}

bool KenoTest::StartKeno() {
  return Run([] { platform::TheForm<window::KenoWindow>().show(); });
}

bool KenoTest::StartGame() {
  const bool running = StartKeno();
  // Cleared even if the program ended; the recorded input box requests stay.
  boxes.clear();
  statusTexts.clear();
  windowStatusTexts.clear();
  return running;
}

bool KenoTest::BoxShown(const std::string& text) const {
  return std::any_of(boxes.begin(), boxes.end(), [&](const auto& b) { return b.text == text; });
}

}  // namespace testing_support
