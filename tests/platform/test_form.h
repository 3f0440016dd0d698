#pragma once
// Small windows for the platform layer's own tests: a Form whose lifecycle
// records itself and whose controls a test lays out, and a fixture that
// registers them and records untrapped errors.
#include <QCoreApplication>
#include <QObject>
#include <QTest>
#include <QTimer>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/app.h"
#include "platform/error.h"
#include "platform/form.h"
#include "platform/testing.h"
#include "tests/support/keno_test.h"

namespace platform_test {

class TestForm : public platform::Form {
 public:
  explicit TestForm(std::string name) : Form(std::move(name)) {}
  using Form::add;
  using Form::addLine;
  using Form::addMenu;
  using Form::addTimer;
  using Form::defineFunction;
  using Form::defineProcedure;

  // Lifecycle steps and window events in the order they ran.
  std::vector<std::string> log;
  std::function<void(int& cancel, int cause)> onQueryUnload;
  std::function<void(int& cancel)> onUnload;
  std::function<void(int& keyAscii)> onKeyPress;

  void Form_Initialize() override { log.push_back("Initialize"); }
  void Form_Load() override { log.push_back("Load"); }
  void Form_QueryUnload(int& cancel, int cause) override {
    log.push_back("QueryUnload " + std::to_string(cause));
    if (onQueryUnload) onQueryUnload(cancel, cause);
  }
  void Form_Unload(int& cancel) override {
    log.push_back("Unload");
    if (onUnload) onUnload(cancel);
  }
  void Form_Click() override { log.push_back("Click"); }
  void Form_KeyPress(int& keyAscii) override {
    log.push_back("KeyPress " + std::to_string(keyAscii));
    if (onKeyPress) onKeyPress(keyAscii);
  }
  void Form_MouseDown(int button, int shift, int, int) override {
    log.push_back("MouseDown " + std::to_string(button) + " " + std::to_string(shift));
  }
};

class PlatformTest : public testing_support::KenoTest {
 protected:
  void SetUp() override {
    KenoTest::SetUp();
    platform::SetUntrappedErrorHandler([this](const platform::RuntimeError& e) { untrapped.push_back(e); });
  }
  void TearDown() override {
    context_.reset();  // drops what a failed test left posted
    KenoTest::TearDown();
  }

  // Registers a test window; build lays it out when it is first used.
  static void Register(const std::string& name, std::function<void(TestForm&)> build = {}) {
    platform::RegisterForm(name, [name, build] {
      auto form = std::make_unique<TestForm>(name);
      if (build) build(*form);
      return form;
    });
  }
  // Registers a test window and creates it.
  static TestForm& Make(const std::string& name, std::function<void(TestForm&)> build = {}) {
    Register(name, std::move(build));
    return platform::TheForm<TestForm>(name);
  }

  // Runs action on the window thread at the next pass of the message loop.
  void Later(std::function<void()> action) { QTimer::singleShot(0, context_.get(), std::move(action)); }

  // Runs the message loop until done holds (false when it never does).
  static bool PumpUntil(const std::function<bool()>& done) { return QTest::qWaitFor(done, 5000); }

  // A handler that records entry in events each time it runs.
  std::function<void()> Note(const std::string& entry) {
    return [this, entry] { events.push_back(entry); };
  }

  template <class Action>
  static int ErrorOf(Action action) {
    try {
      action();
    } catch (const platform::RuntimeError& e) {
      return e.number();
    }
    return 0;
  }

  std::vector<platform::RuntimeError> untrapped;
  std::vector<std::string> events;

 private:
  std::unique_ptr<QObject> context_ = std::make_unique<QObject>();
};

}  // namespace platform_test
