#pragma once
// The program: its windows by name, the event dispatch, yielding to the
// message loop, closing windows with a cause, message boxes, the input box
// and ending the program.
#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/error.h"
#include "platform/form.h"

namespace platform {

// ---- The program ---------------------------------------------------------

// Owns the native application, which it makes itself (keys are routed
// there): create one before any window is shown and before anything else
// makes the native application.
class Application {
 public:
  Application(int& argc, char** argv);
  ~Application();
  // Runs start (through the event dispatch), then the message loop until the
  // program ends. Returns the exit code.
  int run(const std::function<void()>& start);
};

// ---- Windows by name -----------------------------------------------------

using FormFactory = std::function<std::unique_ptr<Form>()>;

// Registers how the window of that name is created at its first use; an
// empty factory takes the name back (for tests that leave a window out).
void RegisterForm(std::string name, FormFactory factory);

// The window of that name, created (and its Form_Initialize run) at the
// first call. Raises kControlNotFound for a name nobody registered.
Form& FormNamed(std::string_view name);
template <class T>
T& TheForm(std::string_view name) {
  return static_cast<T&>(FormNamed(name));
}
// The window when it exists already, else nullptr; never creates it.
Form* ExistingForm(std::string_view name);
// Whether a window of that name is known to the program at all.
bool FormRegistered(std::string_view name);

// The loaded windows in loading order.
std::vector<Form*> LoadedForms();

// ---- Closing -------------------------------------------------------------

// Asks the window to close with a cause: Form_QueryUnload, then when it is
// not refused Form_Unload, then the window is unloaded. Returns true when it
// was unloaded.
bool RequestClose(Form& form, int cause);
// The program unloads a window (cause kCloseByProgram).
inline bool Unload(Form& form) { return RequestClose(form, kCloseByProgram); }
// Every loaded window is asked to close, in loading order, with the cause.
void CloseAll(int cause);

// Ends the program at once: no window gets a close request, timers stop,
// and the handler that called it never resumes (ProgramEnded is thrown and
// every wait and handler above it is left).
[[noreturn]] void End();
bool Ended();

// ---- Events --------------------------------------------------------------

// Runs an event handler. A RuntimeError (or any other exception) that
// reaches here is passed to the untrapped-error handler and the program
// carries on; ProgramEnded ends the program. Returns false when the program
// has ended.
bool Dispatch(const std::function<void()>& handler);
void SetUntrappedErrorHandler(std::function<void(const RuntimeError&)> handler);

// One pass of the message loop: pending window events are processed once,
// and the pass lasts at least the pass quantum.
void DoEvents();
void SetPassQuantum(std::chrono::nanoseconds quantum);
std::chrono::nanoseconds PassQuantum();

// ---- Message boxes and the input box ---------------------------------------

enum MsgBoxStyle : int {
  kOkOnly = 0,
  kCritical = 16,
  kQuestion = 32,
  kExclamation = 48,
  kInformation = 64,
  kSystemModal = 4096,
};
inline constexpr int kAnswerOk = 1;

struct MessageBoxRequest {
  std::string text;
  int style = 0;
  std::string title;
  // Shown while a termination request (SIGTERM) is handled: the box closes
  // itself after a few seconds, answering OK (a further SIGTERM ends the
  // program at once, whatever box is open).
  bool closesItself = false;
};
struct InputBoxRequest {
  std::string prompt;
  std::string title;
  std::string defaultText;
};

// Shows a message box with an OK button and returns the answer (kAnswerOk).
// A system-modal box is shown application-modal.
int MsgBox(const std::string& text, int style, const std::string& title);
// Asks for a line of text; "" when cancelled.
std::string InputBox(const std::string& prompt, const std::string& title,
                     const std::string& defaultText = "");

// Tests answer boxes here instead of showing them; nullptr shows them again.
void SetMessageBoxResponder(std::function<int(const MessageBoxRequest&)> responder);
void SetInputBoxResponder(std::function<std::string(const InputBoxRequest&)> responder);

// ---- Tests ---------------------------------------------------------------

// Forgets every window and the ended state, so the next test starts afresh.
void ResetForTests();
// Delivers the desktop session's end or the task manager's close as it
// would arrive from outside.
void SimulateSessionEnd();
void SimulateTaskManagerClose();
// How long a box shown at a termination request stays up (5 seconds; reset
// by ResetForTests).
void SetTerminationNoticeTimeout(std::chrono::milliseconds timeout);

}  // namespace platform
