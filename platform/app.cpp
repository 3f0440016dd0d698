#include "platform/app.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QFont>
#include <QKeyEvent>
#include <QMenuBar>
#include <QLocale>
#include <QMessageBox>
#include <QPushButton>
#include <QSessionManager>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <map>
#include <thread>

#include "platform/message_box.h"
#include "platform/convert.h"
#include "platform/native.h"
#include "platform/termination_signal.h"

namespace platform {

namespace {

struct Runtime {
  std::map<std::string, FormFactory, std::less<>> factories;
  std::map<std::string, std::unique_ptr<Form>, std::less<>> forms;
  std::vector<Form*> loaded;  // loading order
  bool ended = false;
  int depth = 0;              // handlers running, nested
  int modalLoops = 0;
  bool mainLoop = false;      // QApplication::exec is running
  int generation = 0;         // bumped by ResetForTests: requests posted before it are void
  std::chrono::nanoseconds quantum{100'000};
  std::chrono::steady_clock::time_point deadline;  // when the last pass was to end
  std::function<void(const RuntimeError&)> untrapped;
  std::function<void(const RuntimeError&)> untrappedHook;
  std::function<int(const MessageBoxRequest&)> msgBoxResponder;
  std::function<std::string(const InputBoxRequest&)> inputBoxResponder;
  bool terminating = false;   // a SIGTERM's close requests are running
  std::chrono::milliseconds noticeTimeout{5000};
};

Runtime& TheRuntime() {
  static Runtime r;
  return r;
}

void ReportUntrapped(const RuntimeError& e) {
  if (TheRuntime().untrappedHook) TheRuntime().untrappedHook(e);
  if (TheRuntime().untrapped) {
    try {
      TheRuntime().untrapped(e);
    } catch (const ProgramEnded&) {
      TheRuntime().ended = true;
    } catch (...) {
    }
    return;
  }
  std::fprintf(stderr, "kenoplay: untrapped error %d: %s\n", e.number(), e.description().c_str());
}

// After the end, every open dialog closes and the message loop stops, so no
// nested loop keeps a handler of the ended program waiting.
void StopLoops() {
  for (QWidget* w : QApplication::topLevelWidgets())
    if (auto* d = qobject_cast<QDialog*>(w); d && d->isVisible()) d->done(0);
  if (TheRuntime().mainLoop) QCoreApplication::exit(0);
}

// The end of the program where nothing may be thrown: every handler and
// wait still running is left at its next pass or box.
void EndNow() {
  auto& r = TheRuntime();
  r.ended = true;
  for (Form* f : LoadedForms()) f->markUnloaded();
  StopLoops();
}

// SIGTERM, on the window thread: a close of cause 3 for every window. A
// further SIGTERM while the first is handled means now: the program ends at
// once, every open box closes and the rest of the shut-down, with its waits,
// never runs.
void OnTerminationSignal() {
  auto& r = TheRuntime();
  if (r.terminating) {
    EndNow();
    return;
  }
  r.terminating = true;
  Dispatch([] { CloseAll(kCloseByTaskManager); });
  r.terminating = false;
}

// The control that a widget belongs to (a widget inside a control counts as
// the control), or nullptr for the window itself.
Control* ControlNear(QWidget* widget, const Form& form) {
  for (QWidget* w = widget; w && !w->isWindow(); w = w->parentWidget())
    if (Control* c = ControlOf(w); c && &c->form() == &form) return c;
  return nullptr;
}

bool Usable(Control* c) {
  if (!c || !c->enabled() || !c->visible()) return false;
  for (Control* p = c->container(); p; p = p->container())
    if (!p->enabled() || !p->visible()) return false;
  return true;
}

int AsciiOf(const QKeyEvent& key) {
  switch (key.key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter: return 13;
    case Qt::Key_Escape: return 27;
    case Qt::Key_Backspace: return 8;
    default: break;
  }
  const QString text = key.text();
  return !text.isEmpty() && text.at(0).unicode() < 128 ? text.at(0).unicode() : 0;
}

// The key that types a character, for a KeyPress handler that changed it.
int KeyOf(int ascii) {
  switch (ascii) {
    case 8: return Qt::Key_Backspace;
    case 9: return Qt::Key_Tab;
    case 13: return Qt::Key_Return;
    case 27: return Qt::Key_Escape;
    default: break;
  }
  if (ascii >= 'a' && ascii <= 'z') return ascii - 'a' + 'A';
  return ascii >= 32 && ascii < 127 ? ascii : Qt::Key_unknown;
}

bool IsInput(QEvent::Type type) {
  switch (type) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
    case QEvent::Wheel:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::ShortcutOverride:
    case QEvent::ContextMenu:
      return true;
    default:
      return false;
  }
}

// The native application. Every event reaches notify once, at its first
// receiver (its propagation to the parents does not pass here again), so
// this is where input for an unloaded window is dropped and where keys are
// routed: Enter and Esc press the default and cancel buttons, and typed
// characters go to the window's KeyPress (first, with key preview; alone
// when no control of it has the key) and to the control's.
class NativeApplication : public QApplication {
 public:
  using QApplication::QApplication;

  bool notify(QObject* receiver, QEvent* event) override {
    if (receiver->isWidgetType() && IsInput(event->type())) {
      auto* widget = static_cast<QWidget*>(receiver);
      if (Form* form = FormOf(widget)) {
        if (!form->loaded()) return true;
        // Keys for a popup (an open menu or list) are the popup's own, and
        // so are those of a menu bar that has the keys after its menu closed
        // (a further Esc leaves it; only then does Esc reach the cancel button).
        const bool ownWindow = widget->window() == form->native()->window;
        const bool keyEvent = event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease ||
                              event->type() == QEvent::ShortcutOverride;
        if (ownWindow && keyEvent && RouteAccessKey(*form, widget, *static_cast<QKeyEvent*>(event))) return true;
        if (ownWindow && event->type() == QEvent::MouseButtonPress) LeaveMenuBar(widget);
        if (event->type() == QEvent::KeyPress && ownWindow && !qobject_cast<QMenuBar*>(widget)) {
          auto* key = static_cast<QKeyEvent*>(event);
          const int typed = RouteKey(*form, widget, *key);
          if (typed == kConsumed) return true;
          if (typed != kUnchanged) {
            QKeyEvent changed(QEvent::KeyPress, KeyOf(typed), key->modifiers(), QString(QChar(typed)));
            return QApplication::notify(receiver, &changed);
          }
        }
      }
    } else if (event->type() == QEvent::WindowDeactivate && receiver->isWidgetType()) {
      LeaveMenuBar(static_cast<QWidget*>(receiver));
    }
    return QApplication::notify(receiver, event);
  }

 private:
  static constexpr int kUnchanged = -1;
  static constexpr int kConsumed = 0;

  // Returns kConsumed, kUnchanged, or the character a KeyPress handler put
  // in place of the typed one.
  static int RouteKey(Form& form, QWidget* widget, const QKeyEvent& key) {
    Control* focused = ControlNear(widget, form);
    const bool enter = key.key() == Qt::Key_Return || key.key() == Qt::Key_Enter;
    if (enter || key.key() == Qt::Key_Escape) {
      Control* target = enter && focused && focused->kind() == ControlKind::CommandButton
                            ? focused
                            : enter ? form.defaultButton() : form.cancelButton();
      if (Usable(target)) {
        target->userClick();
        return kConsumed;
      }
    }
    const int ascii = AsciiOf(key);
    if (ascii == 0) return kUnchanged;
    int k = ascii;
    Dispatch([&] {
      if (form.keyPreview() || !focused) form.Form_KeyPress(k);
      if (k != 0 && focused && focused->onKeyPress && form.loaded()) focused->onKeyPress(k);
    });
    if (k <= 0 || k > 0xFFFF || !form.loaded() || Ended()) return kConsumed;
    return k == ascii ? kUnchanged : k;
  }
};

// The offscreen platform of the tests warns about every window it cannot
// raise; that says nothing about the program.
QtMessageHandler g_defaultMessages = nullptr;

void QuietMessages(QtMsgType type, const QMessageLogContext& context, const QString& message) {
  if (message.contains("does not support raise()")) return;
  if (g_defaultMessages) g_defaultMessages(type, context, message);
}


}  // namespace

// ---- Shared native helpers ---------------------------------------------------

QColor ToQColor(Color c) {
  if (IsSystemColor(c)) c = SystemColorValue(c);
  return QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF);
}

QString LabelText(const std::string& caption) {
  QString out;
  const QString in = QString::fromStdString(caption);
  for (qsizetype i = 0; i < in.size(); ++i) {
    if (in[i] == '&' && i + 1 < in.size()) ++i;
    // A carriage return, alone or before a line feed, breaks the line.
    if (in[i] == '\r') {
      if (i + 1 < in.size() && in[i + 1] == '\n') ++i;
      out += '\n';
      continue;
    }
    out += in[i];
  }
  return out;
}

Form* FormOf(const QWidget* widget) {
  for (const QWidget* w = widget; w; w = w->parentWidget()) {
    const QVariant v = w->property("kenoForm");
    if (v.isValid()) return static_cast<Form*>(v.value<void*>());
  }
  return nullptr;
}

Control* ControlOf(const QWidget* widget) {
  if (!widget) return nullptr;
  const QVariant v = widget->property("kenoControl");
  return v.isValid() ? static_cast<Control*>(v.value<void*>()) : nullptr;
}

void EnterModalLoop() { ++TheRuntime().modalLoops; }
void LeaveModalLoop() { --TheRuntime().modalLoops; }

void RegisterLoaded(Form& form) {
  auto& l = TheRuntime().loaded;
  l.erase(std::remove(l.begin(), l.end(), &form), l.end());
  l.push_back(&form);
}

void UnregisterLoaded(Form& form) {
  auto& l = TheRuntime().loaded;
  l.erase(std::remove(l.begin(), l.end(), &form), l.end());
}

// ---- The program ----------------------------------------------------------------

Application::Application(int& argc, char** argv) {
  if (!QApplication::instance()) {
    // Before Qt starts a thread of its own, so that only the watcher takes SIGTERM.
    BlockTerminationSignal();
    // Qt's own Unix event loop rather than glib's: the game counts its waits
    // in passes of the loop, and a pass of it costs less.
    if (qEnvironmentVariableIsEmpty("QT_NO_GLIB")) qputenv("QT_NO_GLIB", "1");
    new NativeApplication(argc, argv);
    // SIGTERM (the task manager's close) is turned into a close of cause 3
    // on the window thread by a thread that waits for it: the message loop
    // polls nothing for it.
    StartTerminationWatch(OnTerminationSignal);
    ownsNative_ = true;
  }
  QApplication::setQuitOnLastWindowClosed(false);
  UseClassicLook();
  if (!g_defaultMessages) g_defaultMessages = qInstallMessageHandler(QuietMessages);
  SetThousandsSeparator(QLocale::system().groupSeparator().toStdString());

  // The desktop session's end reaches every window as a close of cause 2.
  QObject::connect(qApp, &QGuiApplication::commitDataRequest, qApp, [](QSessionManager&) {
    Dispatch([] { CloseAll(kCloseBySessionEnd); });
  });
}

Application::~Application() {
  if (ownsNative_) StopTerminationWatch();
  ResetForTests();
}

int Application::run(const std::function<void()>& start) {
  Dispatch(start);
  FlushWidgetWrites();
  if (TheRuntime().ended) return 0;
  TheRuntime().mainLoop = true;
  QApplication::exec();
  TheRuntime().mainLoop = false;
  return 0;
}

// ---- Windows by type and by name ---------------------------------------------------

void RegisterForm(std::string name, FormFactory factory) {
  if (!factory) {
    TheRuntime().factories.erase(name);
    return;
  }
  TheRuntime().factories[std::move(name)] = std::move(factory);
}

Form& FormNamed(std::string_view name) {
  auto& r = TheRuntime();
  if (auto it = r.forms.find(name); it != r.forms.end()) return *it->second;
  const auto f = r.factories.find(name);
  if (f == r.factories.end()) {
    ReportMissingName(MissingName::Window, std::string(name));
    Raise(kControlNotFound, "Form '" + std::string(name) + "' not found");
  }
  auto form = f->second();
  Form& created = *form;
  created.saveDesign();
  r.forms.emplace(std::string(name), std::move(form));
  created.Form_Initialize();
  return created;
}

Form* ExistingForm(std::string_view name) {
  auto& r = TheRuntime();
  const auto it = r.forms.find(name);
  return it == r.forms.end() ? nullptr : it->second.get();
}

int FormsGeneration() { return TheRuntime().generation; }

std::vector<Form*> LoadedForms() { return TheRuntime().loaded; }

// ---- Closing -----------------------------------------------------------------------

bool RequestClose(Form& form, int cause) {
  if (!form.loaded()) return true;
  int cancel = 0;
  form.Form_QueryUnload(cancel, cause);
  if (cancel) return false;
  if (!form.loaded()) return true;
  form.Form_Unload(cancel);
  if (cancel) return false;
  form.markUnloaded();
  return true;
}

void CloseAll(int cause) {
  for (Form* f : LoadedForms())
    if (f->loaded()) RequestClose(*f, cause);
}

void End() {
  EndNow();
  throw ProgramEnded{};
}

bool Ended() { return TheRuntime().ended; }

// ---- Events --------------------------------------------------------------------------

bool Dispatch(const std::function<void()>& handler) {
  auto& r = TheRuntime();
  if (r.ended) return false;
  ++r.depth;
  try {
    handler();
  } catch (const ProgramEnded&) {
    r.ended = true;
  } catch (const RuntimeError& e) {
    ReportUntrapped(e);
  } catch (const std::bad_alloc&) {
    ReportUntrapped(RuntimeError(kOutOfMemory, ErrorSourceName(), ErrorDescription(kOutOfMemory)));
  } catch (const std::exception& e) {
    ReportUntrapped(RuntimeError(kInternalError, ErrorSourceName(), e.what()));
  } catch (...) {
    // Nothing may unwind into the native event loop.
    ReportUntrapped(RuntimeError(kInternalError, ErrorSourceName(), ErrorDescription(kInternalError)));
  }
  --r.depth;
  if (!r.ended) FlushWidgetWrites();
  if (r.ended) StopLoops();
  return !r.ended;
}

bool InHandler() { return TheRuntime().depth > 0; }

void LeaveIfEnded() {
  if (TheRuntime().ended && TheRuntime().depth > 0) throw ProgramEnded{};
}

void SetUntrappedErrorHandler(std::function<void(const RuntimeError&)> handler) {
  TheRuntime().untrapped = std::move(handler);
}

void SetUntrappedErrorHook(std::function<void(const RuntimeError&)> hook) {
  TheRuntime().untrappedHook = std::move(hook);
}

void DoEvents() {
  auto& r = TheRuntime();
  if (r.ended) throw ProgramEnded{};
  const auto start = std::chrono::steady_clock::now();
  FlushWidgetWrites();
  if (r.ended) throw ProgramEnded{};
  QCoreApplication::processEvents(QEventLoop::AllEvents);
  if (r.ended) throw ProgramEnded{};
  if (r.quantum.count() <= 0) return;
  // Each pass ends one quantum after the previous pass's deadline, so the
  // sleep's overshoot does not add up over a counted wait; far behind (after
  // an idle spell or a long handler) the pace starts afresh.
  if (start - r.deadline > 100 * r.quantum) r.deadline = start;
  r.deadline += r.quantum;
  std::this_thread::sleep_until(r.deadline);
}

void SetPassQuantum(std::chrono::nanoseconds quantum) { TheRuntime().quantum = quantum; }
std::chrono::nanoseconds PassQuantum() { return TheRuntime().quantum; }

// ---- Message boxes and the input box ------------------------------------------------

int MsgBox(const std::string& text, int style, const std::string& title) {
  auto& r = TheRuntime();
  if (r.ended) throw ProgramEnded{};
  if (r.msgBoxResponder) {
    const int answer = r.msgBoxResponder(MessageBoxRequest{text, style, title, r.terminating});
    if (r.ended) throw ProgramEnded{};
    return answer;
  }
  QMessageBox::Icon icon = QMessageBox::NoIcon;
  switch (style & 0x70) {
    case kCritical: icon = QMessageBox::Critical; break;
    case kQuestion: icon = QMessageBox::Question; break;
    case kExclamation: icon = QMessageBox::Warning; break;
    case kInformation: icon = QMessageBox::Information; break;
    default: break;
  }
  QString body = QString::fromStdString(text);
  body.replace("\r\n", "\n").replace('\r', '\n');
  FlushWidgetWrites();
  TextSizedMessageBox box(icon, QString::fromStdString(title), body, QMessageBox::Ok);
  box.setWindowModality(Qt::ApplicationModal);
  // At a termination request nobody may be there to press OK: the box closes
  // itself, so the program ends on its own.
  if (r.terminating) QTimer::singleShot(r.noticeTimeout, &box, [&box] { box.done(QMessageBox::Ok); });
  EnterModalLoop();
  box.exec();
  LeaveModalLoop();
  if (r.ended) throw ProgramEnded{};
  return kAnswerOk;
}

std::string InputBox(const std::string& prompt, const std::string& title,
                     const std::string& defaultText) {
  auto& r = TheRuntime();
  if (r.ended) throw ProgramEnded{};
  if (r.inputBoxResponder) {
    std::string answer = r.inputBoxResponder(InputBoxRequest{prompt, title, defaultText});
    if (r.ended) throw ProgramEnded{};
    return answer;
  }
  FlushWidgetWrites();
  InputBoxDialog dialog(QString::fromStdString(title), QString::fromStdString(prompt),
                        QString::fromStdString(defaultText));
  dialog.setWindowModality(Qt::ApplicationModal);
  EnterModalLoop();
  const bool ok = dialog.exec() == QDialog::Accepted;
  LeaveModalLoop();
  if (r.ended) throw ProgramEnded{};
  return ok ? dialog.text().toStdString() : std::string();
}

void SetMessageBoxResponder(std::function<int(const MessageBoxRequest&)> responder) {
  TheRuntime().msgBoxResponder = std::move(responder);
}

void SetInputBoxResponder(std::function<std::string(const InputBoxRequest&)> responder) {
  TheRuntime().inputBoxResponder = std::move(responder);
}

// ---- Tests -----------------------------------------------------------------------------

void ResetForTests() {
  auto& r = TheRuntime();
  for (Form* f : LoadedForms()) f->markUnloaded();
  r.loaded.clear();
  r.forms.clear();
  r.ended = false;
  r.depth = 0;
  r.modalLoops = 0;
  r.terminating = false;
  r.noticeTimeout = std::chrono::milliseconds(5000);
  // Close requests still on their way belong to the forgotten program.
  ++r.generation;
  ForgetTerminationSignals();
}

void SimulateSessionEnd() {
  QMetaObject::invokeMethod(
      qApp,
      [generation = TheRuntime().generation] {
        if (generation == TheRuntime().generation) Dispatch([] { CloseAll(kCloseBySessionEnd); });
      },
      Qt::QueuedConnection);
}

void SimulateTaskManagerClose() { SendTerminationSignal(); }

void SetTerminationNoticeTimeout(std::chrono::milliseconds timeout) { TheRuntime().noticeTimeout = timeout; }

}  // namespace platform
