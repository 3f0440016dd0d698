/*
 * Keeps each window's state in plain members and mirrors it into Qt widgets once createNative()
 * has built them, so the setters work before any native window exists and are replayed when it is
 * made. load() puts the saved design back on a later opening, builds the widgets if needed,
 * registers the form, syncs its controls and then runs Form_Load. show() loads on demand and, for
 * a modal window, processes events until the form is hidden, unloaded or the program ends. Mouse
 * and close events from Qt reach the form through Dispatch, while back colour changes are queued
 * and written in showPending().
 */
#include "platform/form.h"

#include <QApplication>
#include <QGuiApplication>
#include <QCloseEvent>
#include <QEventLoop>
#include <QIcon>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <algorithm>
#include <map>

#include "platform/app.h"
#include "platform/error.h"
#include "platform/native.h"

namespace platform {

namespace {

// The top-level window: a close from outside becomes a close request of
// cause 0 that the game's handlers may refuse.
class TopWindow : public QWidget {
 public:
  explicit TopWindow(Form& form) : form_(form) {}

 protected:
  void closeEvent(QCloseEvent* e) override {
    // An accepted close would make Qt hide the window by itself; ignoring it leaves the widget
    // alone, so that only the close request decides what happens.
    e->ignore();
    if (form_.loaded()) Dispatch([this] { RequestClose(form_, kCloseByUser); });
  }

 private:
  Form& form_;
};

// The client area below the menu bar; clicks on it are clicks on the window.
class ClientArea : public QWidget {
 public:
  ClientArea(Form& form, QWidget* parent) : QWidget(parent), form_(form) {}

  // The window's picture, drawn at the top left at its own size over the
  // back colour.
  QPixmap picture;

 protected:
  void paintEvent(QPaintEvent* e) override {
    QWidget::paintEvent(e);
    if (picture.isNull()) return;
    QPainter painter(this);
    painter.drawPixmap(0, 0, picture);
  }
  void mousePressEvent(QMouseEvent* e) override {
    const int b = ButtonCode(e->button()), s = ShiftState(e->modifiers());
    // Qt reports pixels and the handlers take twips. The lambda below copies the values because
    // the event object lives only as long as this call.
    const QPoint p = e->position().toPoint() * kTwipsPerPixel;
    Dispatch([this, b, s, p] { form_.Form_MouseDown(b, s, p.x(), p.y()); });
  }
  void mouseReleaseEvent(QMouseEvent* e) override {
    const int b = ButtonCode(e->button()), s = ShiftState(e->modifiers());
    const QPoint p = e->position().toPoint() * kTwipsPerPixel;
    Dispatch([this, b, s, p] { form_.Form_MouseUp(b, s, p.x(), p.y()); });
    // Click follows MouseUp, and only for button code 1 released inside the area: a press dragged
    // off the window gives a MouseUp but no Click. The test uses the unscaled position because
    // rect() is in pixels.
    if (b == 1 && rect().contains(e->position().toPoint())) Dispatch([this] { form_.Form_Click(); });
  }

 private:
  Form& form_;
};

// Brings a window to the front; the offscreen platform has no stacking.
void BringToFront(QWidget* w) {
  if (QGuiApplication::platformName() != "offscreen") w->raise();
  w->activateWindow();
}

}  // namespace

Form::Form(std::string name) : name_(std::move(name)) {}

Form::~Form() {
  // setBackColor() may have queued this form for a later write; the entry has to go before the
  // object it refers to does.
  ForgetWidgetWrites(*this);
  // The widgets go first: while they are taken down they may still signal
  // the controls they belong to.
  if (native_) delete native_->window;
  // Cleared here rather than left to member destruction, so that the controls go while the form's
  // other members still exist.
  controls_.clear();
}

void Form::setCaption(const std::string& text) {
  caption_ = text;
  if (native_) native_->window->setWindowTitle(QString::fromStdString(text));
}

void Form::setPicture(const std::string& resource) {
  picture_ = resource;
  if (!native_) return;
  // The cast holds because createNative() is where client is set, and it makes a ClientArea.
  auto* client = static_cast<ClientArea*>(native_->client);
  // An empty name gives a null pixmap, which paintEvent skips, leaving just the back colour.
  client->picture = resource.empty() ? QPixmap() : QPixmap(QString::fromStdString(resource));
  client->update();
}

void Form::setIcon(const std::string& resource) {
  icon_ = resource;
  if (native_) native_->window->setWindowIcon(resource.empty() ? QIcon() : QIcon(QString::fromStdString(resource)));
}

// Only marks the colour as pending. Several changes before the next write cost one palette update,
// with the last colour set; without a native window the value waits for createNative().
void Form::setBackColor(Color c) {
  backColor_ = c;
  if (!native_) return;
  backColorPending_ = true;
  QueueWidgetWrite(*this);
}

void Form::showPending() {
  if (!native_ || !backColorPending_) return;
  backColorPending_ = false;
  // One palette per colour: a new palette would give every widget's cached
  // pixmaps new keys.
  static std::map<Color, QPalette> palettes;
  auto it = palettes.find(backColor_);
  if (it == palettes.end()) {
    // The map is shared by all forms: the first client to need a colour supplies the rest of the
    // palette, and later forms of that colour reuse it.
    QPalette pal = QApplication::palette(native_->client);
    pal.setColor(QPalette::Window, ToQColor(backColor_));
    it = palettes.emplace(backColor_, pal).first;
  }
  // Setting a palette also passes it on to child widgets and repaints, so an equal one is not set
  // again.
  if (native_->client->palette() == it->second) return;
  native_->client->setPalette(it->second);
  native_->client->setAutoFillBackground(true);
}

void Form::setMousePointer(int pointer) {
  mousePointer_ = pointer;
  if (!native_) return;
  if (pointer == kPointerHourglass) native_->client->setCursor(Qt::WaitCursor);
  else native_->client->unsetCursor();
}

void Form::setFont(const FontSpec& font) {
  font_ = font;
  if (native_) native_->client->setFont(ToQFont(font));
}

void Form::setStyle(FormStyle style, bool controlBox) {
  style_ = style;
  controlBox_ = controlBox;
  if (!native_) return;
  applyStyle();
  // The size limits depend on the style (fixed or resizable), so the geometry is applied again
  // after a change.
  move(left_, top_, width_, height_);
  // A new frame hides the window; a shown window stays shown.
  if (visible_) native_->window->show();
}

// Changing window flags makes Qt hide the window, hence the show() for a visible form. The size
// limits do not depend on this setting, so no move() is needed.
void Form::setShowInTaskbar(bool on) {
  showInTaskbar_ = on;
  if (!native_) return;
  applyStyle();
  if (visible_) native_->window->show();
}

void Form::applyStyle() {
  // With CustomizeWindowHint Qt adds no default title bar buttons; just the hints named in this
  // method appear. A form kept out of the task bar becomes a tool window whatever its style.
  Qt::WindowFlags flags = Qt::CustomizeWindowHint | Qt::WindowTitleHint;
  // Window managers keep tool windows out of the task bar.
  flags |= style_ == FormStyle::FixedToolWindow || !showInTaskbar_ ? Qt::Tool : Qt::Window;
  if (controlBox_) flags |= Qt::WindowCloseButtonHint | Qt::WindowSystemMenuHint;
  if (style_ == FormStyle::Sizable) flags |= Qt::WindowMinMaxButtonsHint;
  native_->window->setWindowFlags(flags);
}

// Takes twips. The height is that of the client area, and the menu bar is added on top: a client
// 200 pixels high under a 22 pixel menu bar makes a window of 222.
void Form::move(int left, int top, int width, int height) {
  left_ = left;
  top_ = top;
  width_ = width;
  height_ = height;
  if (!native_) return;
  const QSize size(ToPixels(width), ToPixels(height) + native_->menuHeight);
  native_->client->setGeometry(0, native_->menuHeight, ToPixels(width), ToPixels(height));
  if (style_ == FormStyle::Sizable) {
    // Lifts the limits an earlier setFixedSize() may have left, which would otherwise clamp the
    // resize.
    native_->window->setMinimumSize(0, 0);
    native_->window->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    native_->window->resize(size);
  } else {
    native_->window->setFixedSize(size);
  }
  native_->window->move(ToPixels(left), ToPixels(top));
}

// Positions count from 0 in the order the controls were added; anything outside raises error 9.
Control& Form::controlAt(int position) const {
  if (position < 0 || position >= controlCount()) Raise(kSubscriptOutOfRange);
  return *controls_[static_cast<size_t>(position)];
}

// A negative index matches any index, so the first control added under that name is returned.
// Returns null when nothing matches; the control() methods turn that into an error.
Control* Form::findControl(std::string_view name, int index) const {
  for (const auto& c : controls_)
    if (c->name() == name && (index < 0 || c->index() == index)) return c.get();
  return nullptr;
}

namespace {
[[noreturn]] void MissingControl(const std::string& form, std::string_view control) {
  ReportMissingName(MissingName::Control, form + "." + std::string(control));
  Raise(kControlNotFound);
}
}  // namespace

Control& Form::control(std::string_view name) const {
  Control* c = findControl(name);
  if (!c) MissingControl(name_, name);
  return *c;
}

Control& Form::control(std::string_view name, int index) const {
  Control* c = findControl(name, index);
  // The hook gets the index in brackets: index 2 of "Key" on the form "Main" is reported as
  // "Main.Key(2)".
  if (!c) MissingControl(name_, std::string(name) + "(" + std::to_string(index) + ")");
  return *c;
}

// ---- Group rules ----------------------------------------------------------------

void Form::optionChanged(Control& option) {
  for (Control* c : optionGroup(option)) {
    // Only switching an option on clears the others; switching one off leaves the group with none
    // chosen. The value is written directly into the other option rather than through a setter.
    if (c != &option && option.p_.value && c->p_.value) c->p_.value = 0;
    c->changed(Control::kContent);  // which option is the group's Tab stop may have changed
  }
}

void Form::setDefaultButton(Control* button) { defaultButton_ = button; if (button) button->changed(Control::kContent); }

void Form::setCancelButton(Control* button) { cancelButton_ = button; }

// Options belong together when they share a container; those with no container form one group of
// their own. The result includes the option passed in, in the order of adding.
std::vector<Control*> Form::optionGroup(const Control& option) const {
  std::vector<Control*> group;
  for (const auto& c : controls_)
    if (c->kind() == ControlKind::OptionButton && c->container() == option.container()) group.push_back(c.get());
  return group;
}

// Walks from the control up through its containers, so a control inside a hidden or disabled frame
// is refused even if its own flags are on. Each flag counts only where that kind of control has
// the property.
bool Form::canFocus(const Control& control) const {
  if (!loaded_ || !control.has(Property::Focus)) return false;
  for (const Control* c = &control; c; c = c->container())
    if ((c->has(Property::Visible) && !c->p_.visible) || (c->has(Property::Enabled) && !c->p_.enabled))
      return false;
  return true;
}

Control* Form::nextTabStop(const Control& from) const {
  const auto n = tabOrder_.size();
  size_t start = 0;
  while (start < n && tabOrder_[start] != &from) ++start;
  // Starts one past the current control and wraps round: with 4 controls and the current one at
  // position 3, it tries 0, 1, 2 and then 3 itself. With an empty order the loop never runs, so
  // there is no division by zero.
  for (size_t step = 1; step <= n; ++step) {
    Control* c = tabOrder_[(start + step) % n];
    if (!canFocus(*c) || !c->p_.tabStop) continue;
    if (c->kind() == ControlKind::OptionButton && c->container() == from.container() &&
        from.kind() == ControlKind::OptionButton)
      continue;  // an option group is one stop
    // Tab enters a group at its chosen option, not at the first one reached; if none is chosen, or
    // it cannot take the focus, the one reached serves.
    if (c->kind() == ControlKind::OptionButton)
      for (Control* o : optionGroup(*c))
        if (o->p_.value && canFocus(*o)) return o;
    return c;
  }
  return nullptr;
}

// Puts the control directly before next: moving C before A in A, B, C gives C, A, B. The erase
// comes first because it would invalidate the position found for the insertion.
void Form::moveInTabOrder(Control& control, const Control& next) {
  std::erase(tabOrder_, &control);
  tabOrder_.insert(std::find(tabOrder_.begin(), tabOrder_.end(), &next), &control);
  if (native_) showTabOrder();
}

// Qt's focus chain follows the tab order.
void Form::showTabOrder() {
  QWidget* previous = nullptr;
  for (Control* c : tabOrder_) {
    QWidget* w = c->native() ? c->native()->widget.data() : nullptr;
    // Skipped controls leave previous unchanged, so the chain links straight across them.
    if (!w || !c->has(Property::Focus)) continue;
    if (previous) QWidget::setTabOrder(previous, w);
    previous = w;
  }
}

void Form::call(std::string_view procedure) {
  const auto it = procedures_.find(procedure);
  if (it == procedures_.end()) {
    ReportMissingName(MissingName::Procedure, name_ + "." + std::string(procedure));
    Raise(kNotSupported);
  }
  it->second();
}

bool Form::hasProcedure(std::string_view procedure) const {
  return procedures_.find(procedure) != procedures_.end();
}

int Form::call(std::string_view function, const std::string& argument) {
  const auto it = functions_.find(function);
  if (it == functions_.end()) Raise(kNotSupported);
  return it->second(argument);
}

bool Form::hasFunction(std::string_view function) const {
  return functions_.find(function) != functions_.end();
}

Control& Form::add(ControlKind kind, std::string name, int left, int top, int width, int height,
                   Control* container, int index) {
  auto c = std::make_unique<Control>(*this, kind, std::move(name), index, container);
  c->move(left, top, width, height);
  controls_.push_back(std::move(c));
  // The reference stays valid as more controls are added: the vector holds owning pointers, so its
  // growth moves those and not the controls.
  Control& added = *controls_.back();
  tabOrder_.push_back(&added);
  // On a form already built the widget is made at once; otherwise createNative() makes it with the
  // rest.
  if (native_) added.createNative();
  return added;
}

namespace {

// A control starts with no caption: an empty one is not written.
Control& Captioned(Control& c, const std::string& caption) {
  if (!caption.empty()) c.setCaption(caption);
  return c;
}

}  // namespace

Control& Form::addLabel(std::string name, const std::string& caption, int left, int top, int width, int height,
                        Control* container) {
  return Captioned(add(ControlKind::Label, std::move(name), left, top, width, height, container), caption);
}

Control& Form::addBorderedLabel(std::string name, const std::string& caption, int left, int top, int width,
                                int height, Control* container) {
  Control& label = addLabel(std::move(name), caption, left, top, width, height, container);
  label.setBorder(true);
  return label;
}

Control& Form::addButton(std::string name, const std::string& caption, int left, int top, int width, int height,
                         Control* container) {
  return Captioned(add(ControlKind::CommandButton, std::move(name), left, top, width, height, container), caption);
}

Control& Form::addFrame(std::string name, const std::string& caption, int left, int top, int width, int height,
                        Control* container) {
  return Captioned(add(ControlKind::Frame, std::move(name), left, top, width, height, container), caption);
}

Control& Form::addTimer(std::string name, int interval, bool enabled) {
  Control& t = add(ControlKind::Timer, std::move(name), 0, 0, 0, 0);
  // The interval goes in before the enabled flag, so a timer switched on here already has it.
  t.setInterval(interval);
  t.setEnabled(enabled);
  return t;
}

Control& Form::addMenu(std::string name, std::string caption, Control* parent) {
  // The parent menu is passed as the container, the same link that nests controls in frames.
  Control& m = add(ControlKind::Menu, std::move(name), 0, 0, 0, 0, parent);
  m.setCaption(caption);
  return m;
}

Control& Form::addLine(std::string name, int x1, int y1, int x2, int y2, Control* container, int index) {
  // The empty rectangle is only a placeholder; the end points set next place the line.
  Control& l = add(ControlKind::Line, std::move(name), 0, 0, 0, 0, container, index);
  l.setLine(x1, y1, x2, y2);
  return l;
}

// Defining a name again replaces the earlier body.
void Form::defineProcedure(std::string name, std::function<void()> body) {
  procedures_[std::move(name)] = std::move(body);
}

void Form::defineFunction(std::string name, std::function<int(const std::string&)> body) {
  functions_[std::move(name)] = std::move(body);
}

void Form::createNative() {
  // Widgets are built once and kept through unloading, so a later load() finds them here.
  if (native_) return;
  native_ = std::make_unique<Native>();
  auto* window = new TopWindow(*this);
  native_->window = window;
  window->setProperty("kenoForm", QVariant::fromValue<void*>(this));
  applyStyle();
  window->setWindowTitle(QString::fromStdString(caption_));

  const bool hasMenus = std::any_of(controls_.begin(), controls_.end(),
                                    [](const auto& c) { return c->kind() == ControlKind::Menu; });
  if (hasMenus) {
    native_->menuBar = new QMenuBar(window);
    // Keeps the bar inside the window on desktops that would move it to a shared system bar; the
    // height reserved for it below depends on that.
    native_->menuBar->setNativeMenuBar(false);
  }
  native_->client = new ClientArea(*this, window);
  native_->client->setFont(ToQFont(font_));
  native_->client->setProperty("kenoForm", QVariant::fromValue<void*>(this));
  // A container has to exist before a control can be added to it, so this order reaches containers
  // before their contents.
  for (auto& c : controls_) c->createNative();
  showTabOrder();
  if (native_->menuBar) {
    // Measured only after the controls have been created, so that the bar's entries count; move()
    // then uses the height to push the client area down.
    native_->menuHeight = native_->menuBar->sizeHint().height();
    native_->menuBar->setGeometry(0, 0, ToPixels(width_), native_->menuHeight);
  }
  move(left_, top_, width_, height_);
  // The default colour needs no palette of its own, so nothing is queued for it.
  if (backColor_ != kButtonFace) setBackColor(backColor_);
  setMousePointer(mousePointer_);
  if (!picture_.empty()) setPicture(picture_);
  if (!icon_.empty()) setIcon(icon_);
}

void Form::saveDesign() {
  // The braces fill design_ by position, so this order has to match its declaration.
  design_ = {caption_, backColor_, mousePointer_, font_, left_, top_, width_, height_, defaultButton_, cancelButton_};
  for (auto& c : controls_) c->saveDesign();
}

void Form::load() {
  // Loading a loaded form does nothing, so Form_Load runs once per opening.
  if (loaded_ || Ended()) return;
  if (everLoaded_) {
    // A window comes back as it was designed; nothing of its last opening
    // stays, and no Click or Change runs for the values put back.
    for (auto& c : controls_) c->restoreDesign();
    setCaption(design_.caption);
    setBackColor(design_.backColor);
    setMousePointer(design_.mousePointer);
    setFont(design_.font);
    move(design_.left, design_.top, design_.width, design_.height);
    defaultButton_ = design_.defaultButton;
    cancelButton_ = design_.cancelButton;
  }
  everLoaded_ = true;
  createNative();
  // Set before Form_Load runs, so a handler that calls show() on its own form does not start a
  // second load.
  loaded_ = true;
  RegisterLoaded(*this);
  for (auto& c : controls_) c->syncNative();
  Form_Load();
}

void Form::show(bool modal) {
  // Read before load(), because Form_Load may itself show the window and change the answer.
  const bool shownBefore = loaded_ && visible_;
  load();
  // Still unloaded when the program has ended or Form_Load unloaded the form again.
  if (!loaded_) return;
  FlushWidgetWrites();
  QWidget* w = native_->window;
  const bool wasShown = w->isVisible();
  visible_ = true;
  modal_ = modal;
  const Qt::WindowModality modality = modal ? Qt::ApplicationModal : Qt::NonModal;
  // A window that its own Load has shown already stays where it is, behind
  // any window that Load showed after it; a shown window takes a new
  // modality only when it is shown again.
  if (!wasShown || w->windowModality() != modality) {
    if (wasShown) w->hide();
    w->setWindowModality(modality);
    w->show();
    BringToFront(w);
  } else if (shownBefore) {
    BringToFront(w);  // showing a window that is shown brings it forward
  }
  LeaveIfEnded();
  if (!modal) return;
  // A modal window holds its caller until it is hidden or unloaded.
  QEventLoop loop;
  EnterModalLoop();
  // hide() clears visible_ and markUnloaded() clears both flags, so either one releases the caller
  // after the event being handled.
  while (loaded_ && visible_ && !Ended()) {
    // Written before each wait; otherwise queued changes would stay unseen until another event
    // arrived.
    FlushWidgetWrites();
    loop.processEvents(QEventLoop::WaitForMoreEvents);
  }
  LeaveModalLoop();
  modal_ = false;
  if (native_) native_->window->setWindowModality(Qt::NonModal);
  // Thrown only after the modal state has been undone, so that the enter and leave calls stay
  // paired; it then unwinds the caller that was held here.
  if (Ended()) throw ProgramEnded{};
}

// The form stays loaded and its controls keep their values, unlike after unloading.
void Form::hide() {
  visible_ = false;
  if (native_) native_->window->hide();
  LeaveIfEnded();
}

void Form::setFocus() {
  // A form that is hidden or has no window yet cannot take the focus and raises error 5.
  if (!visible_ || !native_) Raise(kInvalidCall);
  FlushWidgetWrites();
  BringToFront(native_->window);
  LeaveIfEnded();
}

// Hides the widgets rather than deleting them. The flags are cleared first, so that the calls that
// follow, including the controls' timer checks, already see the form as unloaded.
void Form::markUnloaded() {
  loaded_ = false;
  visible_ = false;
  UnregisterLoaded(*this);
  if (native_) native_->window->hide();
  for (auto& c : controls_) c->startOrStopTimer();
}

}  // namespace platform
