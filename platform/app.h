#pragma once
// The program: its windows by type (and by name for names held in data),
// the event dispatch, yielding to the message loop, closing windows with a
// cause, message boxes, the input box and ending the program.
#include <chrono>
#include <concepts>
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
// there): create one before any window is shown, before anything else makes
// the native application and before any thread starts (SIGTERM is blocked
// in every thread but the one that waits for it).
class Application {
 public:
  Application(int& argc, char** argv);
  ~Application();
  // Runs start (through the event dispatch), then the message loop until the
  // program ends. Returns the exit code.
  int run(const std::function<void()>& start);

 private:
  bool ownsNative_ = false;  // this one made the native application
};

// ---- Windows by type -----------------------------------------------------

// A window class names itself once, in its constant kName; it is
// registered and looked up by its type.
template <class T>
concept NamedForm = std::derived_from<T, Form> && std::convertible_to<decltype(T::kName), std::string_view>;

using FormFactory = std::function<std::unique_ptr<Form>()>;

// Registers how the window of that name is made at its first use; an empty
// factory takes the name back (for tests that leave a window out).
void RegisterForm(std::string name, FormFactory factory);
template <NamedForm T>
void RegisterForm() {
  RegisterForm(std::string(T::kName), [] { return std::make_unique<T>(); });
}

// The window of that name (a name held in data), made (and its
// Form_Initialize run) at the first call. A name nobody registered tells
// the missing-name hook and raises kControlNotFound.
Form& FormNamed(std::string_view name);
// The window when it exists already, else nullptr; never makes it.
Form* ExistingForm(std::string_view name);

// The window of class T, as FormNamed; raises kNotSupported when its name
// makes a window of another class.
template <class T>
T& TheForm(std::string_view name) {
  auto* form = dynamic_cast<T*>(&FormNamed(name));
  if (!form) Raise(kNotSupported);
  return *form;
}
template <NamedForm T>
T& TheForm() { return TheForm<T>(T::kName); }
template <NamedForm T>
T* ExistingForm() { return dynamic_cast<T*>(ExistingForm(T::kName)); }

// Changes whenever every window is forgotten (ResetForTests).
int FormsGeneration();

// A window reached by code that may not name its class (a lower layer),
// through an interface its class implements (View; Form itself where the
// window is only shown). A layer that may name the class binds it when the
// windows are registered; the window is made at its first use and found
// once, not at every call.
// An unbound view fails as a missing window.
template <class View = Form>
class FormView {
 public:
  template <NamedForm T>
    requires std::derived_from<T, View>
  void bind() {
    name_ = T::kName;
    form_ = nullptr;
  }
  Form& form() {
    if (!form_ || generation_ != FormsGeneration()) {
      Form& found = FormNamed(name_);
      form_ = &found;
      view_ = dynamic_cast<View*>(form_);
      generation_ = FormsGeneration();
    }
    return *form_;
  }
  // Raises kNotSupported when a window of another class took the name.
  View& operator()() {
    form();
    if (!view_) Raise(kNotSupported);
    return *view_;
  }

 private:
  std::string_view name_;
  Form* form_ = nullptr;
  View* view_ = nullptr;
  int generation_ = 0;
};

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
// Told of every error that reaches Dispatch, just before the untrapped-error
// handler, whichever handler is set: tests fail there on one they did not
// provoke.
void SetUntrappedErrorHook(std::function<void(const RuntimeError&)> hook);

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
// would arrive from outside (the latter a real SIGTERM to the process; it
// returns once the signal is on its way to the window thread).
void SimulateSessionEnd();
void SimulateTaskManagerClose();
// How long a box shown at a termination request stays up (5 seconds; reset
// by ResetForTests).
void SetTerminationNoticeTimeout(std::chrono::milliseconds timeout);

}  // namespace platform
