#pragma once
// The fixture of the game's tests: every test starts from program start with
// no window created, message boxes and the input box answered and recorded,
// passes of the message loop without their floor duration, and the random
// generator in a fixed state.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/app.h"
#include "platform/control.h"

namespace testing_support {

class KenoTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // The boxes shown so far.
  std::vector<platform::MessageBoxRequest> boxes;
  // Answers for the input box, used in turn ("" once they run out).
  std::vector<std::string> inputAnswers;
  std::vector<platform::InputBoxRequest> inputs;

  // Every caption the main window's status line took, in order ("" when it
  // was emptied).
  std::vector<std::string> statusTexts;
  // The same without the empty ones.
  std::vector<std::string> ShownStatusTexts() const;
  // Every caption of each window's status line (its lblStatus), by window
  // name; the main window's are in statusTexts too.
  std::map<std::string, std::vector<std::string>, std::less<>> windowStatusTexts;
  // One window's status captions ("" where it was emptied); none when it has
  // shown nothing.
  const std::vector<std::string>& StatusTextsOf(std::string_view window) const;
  // Runs on every caption change of any control, after it is recorded: a
  // test reacts to a moment of a running game here (and posts what should
  // arrive inside the wait that follows).
  std::function<void(const platform::Control&, const std::string&)> onCaption;

  bool BoxShown(const std::string& text) const;
  // Loads the main window as the program's start does; false if it ended.
  bool StartKeno();
  // The same, then forgets the boxes and status texts of the start-up.
  bool StartGame();
  // Runs a handler as the event dispatch does; false when the program ended.
  static bool Run(const std::function<void()>& handler) { return platform::Dispatch(handler); }
};

// Every look-up of a control, window or procedure that does not exist fails
// the running test, naming what was missing. A test that provokes that error
// on purpose says so first; the switch is off again at the next test.
void ExpectMissingNames(bool expected = true);
// The names the look-ups missed during the running test ("Keno.cmdNothing").
const std::vector<std::string>& MissingNames();
// Every run-time error that leaves an event handler untrapped fails the
// running test, naming it, unless the test announced its number first (once
// for the rest of the test; forgotten at the next test).
void ExpectUntrappedError(int number);
// Installs both checks for every test of the program (called by main).
void CheckMissingNamesAndUntrappedErrors();

// Resets every engine variable to its program-start value.
void ResetEngine();

}  // namespace testing_support
