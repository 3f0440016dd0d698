// The property model: every value a control holds and the rules of each
// kind. What the values look like on the screen is widgets/.
// A write of the value a property already holds changes nothing and costs
// the widget nothing; only the effects that come with the write itself (a
// list's Click, a timer's start) still happen.
#include "platform/control.h"

#include <algorithm>

#include "platform/app.h"
#include "platform/control_kinds.h"
#include "platform/error.h"
#include "platform/form.h"
#include "platform/layer.h"

namespace platform {

namespace {

// A function-local static is built on the first call, so an observer can be set at any point in
// start-up. It stays empty, and is skipped by setCaption, until one is set.
std::function<void(const Control&, const std::string&)>& CaptionObserver() {
  static std::function<void(const Control&, const std::string&)> observer;
  return observer;
}

// Compares every field of FontSpec, the size exactly. setFont drops a write that this calls equal,
// so a field added to FontSpec must be compared here too.
bool SameFont(const FontSpec& a, const FontSpec& b) {
  return a.name == b.name && a.size == b.size && a.bold == b.bold && a.italic == b.italic;
}

}  // namespace

// There is one observer for all controls: a new one replaces the last, and an empty function
// switches watching off.
void SetCaptionObserver(std::function<void(const Control&, const std::string&)> observer) {
  CaptionObserver() = std::move(observer);
}

// The form is kept by reference and the container by pointer, so both must outlive their use here.
// The colours start as the kind's own while backColorSet stays false, which keeps them apart from
// a colour the program chose.
Control::Control(Form& form, ControlKind kind, std::string name, int index, Control* container)
    : form_(form), kind_(kind), name_(std::move(name)), index_(index), container_(container) {
  p_.foreColor = TraitsOf(kind).foreColor;
  p_.backColor = TraitsOf(kind).backColor;
}

std::string Control::typeName() const { return TraitsOf(kind_).typeName; }

bool Control::has(Property property) const { return KindHas(kind_, property); }

// Called first by the property methods, so a kind that lacks the property raises before anything
// is read or stored.
void Control::require(Property property) const {
  if (!has(property)) Raise(kNotSupported);
}

// ---- Properties -----------------------------------------------------------

bool Control::enabled() const {
  require(Property::Enabled);
  return p_.enabled;
}

void Control::setEnabled(bool on) {
  require(Property::Enabled);
  // Timers branch off before the comparison below, so that enabling one that is already enabled
  // still reaches startOrStopTimer.
  if (kind_ == ControlKind::Timer) {
    p_.enabled = on;
    startOrStopTimer();
    return;
  }
  if (on == p_.enabled) return;
  p_.enabled = on;
  changed(kState);
}

bool Control::visible() const {
  require(Property::Visible);
  return p_.visible;
}

void Control::setVisible(bool on) {
  require(Property::Visible);
  if (on == p_.visible) return;
  p_.visible = on;
  changed(kState);
}

std::string Control::caption() const {
  require(Property::Caption);
  return p_.caption;
}

void Control::setCaption(const std::string& text) {
  require(Property::Caption);
  // Compared before the assignment; afterwards the two would always be equal and the widget would
  // never be told.
  const bool same = text == p_.caption;
  p_.caption = text;
  // The observer sees every write, also one that changes nothing, after it.
  if (CaptionObserver()) CaptionObserver()(*this, text);
  if (!same) changed(kContent);
}

std::string Control::text() const {
  require(Property::Text);
  // Only a text box reads its own text field. A list derives its text from the selected entry, so
  // it follows every change of selection or entry and is "" when nothing is selected.
  if (kind_ == ControlKind::TextBox) return p_.text;
  return p_.listIndex >= 0 && p_.listIndex < listCount() ? p_.items[static_cast<size_t>(p_.listIndex)] : "";
}

void Control::setText(const std::string& text) {
  require(Property::Text);
  if (kind_ == ControlKind::TextBox) {
    // A Change handler that writes the same text back ends here instead of raising Change again.
    // The text is stored before the handler runs, so the handler reads the new one.
    if (text == p_.text) return;
    p_.text = text;
    changed(kContent);
    if (onChange) onChange();
    return;
  }
  // A list without typing: the text selects the entry that reads the same.
  const auto it = std::find(p_.items.begin(), p_.items.end(), text);
  // The search is exact and takes the first match: with entries A, B, B the text "B" selects
  // position 1. Text that is not found raises for a combo box but deselects in a list box, which
  // also raises Click through setListIndex.
  if (it == p_.items.end()) {
    if (kind_ == ControlKind::ComboBox) Raise(kPropertyReadOnly);
    setListIndex(-1);
    return;
  }
  setListIndex(static_cast<int>(it - p_.items.begin()));
}

Color Control::foreColor() const {
  require(Property::ForeColor);
  return p_.foreColor;
}

void Control::setForeColor(Color c) {
  require(Property::ForeColor);
  if (c == p_.foreColor) return;
  p_.foreColor = c;
  changed(kColors);
}

Color Control::backColor() const {
  require(Property::BackColor);
  return p_.backColor;
}

void Control::setBackColor(Color c) {
  require(Property::BackColor);
  // A colour set paints the background even where it is the kind's own.
  if (p_.backColorSet && c == p_.backColor) return;
  p_.backColor = c;
  p_.backColorSet = true;
  changed(kColors);
}

int Control::mousePointer() const {
  require(Property::MousePointer);
  return p_.mousePointer;
}

void Control::setMousePointer(int pointer) {
  require(Property::MousePointer);
  if (pointer == p_.mousePointer) return;
  p_.mousePointer = pointer;
  changed(kPointer);
}

FontSpec Control::font() const {
  require(Property::Font);
  // Until a font is set here the form's current font is returned, so a later change of the form's
  // font shows in this value too.
  return p_.fontSet ? p_.font : form_.font();
}

void Control::setFont(const FontSpec& font) {
  require(Property::Font);
  // The first write counts even if it equals the stored default, because it ends the fallback to
  // the form's font.
  if (p_.fontSet && SameFont(font, p_.font)) return;
  p_.font = font;
  p_.fontSet = true;
  changed(kFont);
}

void Control::setBorder(bool single) {
  require(Property::Border);
  if (single == p_.border) return;
  p_.border = single;
  changed(kContent);
}

// No property is required, as every kind stores a place and size.
void Control::move(int left, int top, int width, int height) {
  if (left == p_.left && top == p_.top && width == p_.width && height == p_.height) return;
  p_.left = left;
  p_.top = top;
  p_.width = width;
  p_.height = height;
  changed(kPlace);
}

// ---- Values -----------------------------------------------------------------

int Control::value() const {
  require(Property::Value);
  return p_.value;
}

void Control::setValue(int v) {
  require(Property::Value);
  // Any nonzero value becomes -1 before the comparison below, so writing 1 to a selected option is
  // no change and raises no second Click.
  if (kind_ == ControlKind::OptionButton) v = v ? -1 : 0;
  if (kind_ == ControlKind::CheckBox && (v < kUnchecked || v > kGrayed)) Raise(kInvalidCall);
  if ((kind_ == ControlKind::HScrollBar || kind_ == ControlKind::ProgressBar) && (v < p_.min || v > p_.max))
    Raise(kInvalidCall);
  if (v == p_.value) return;
  p_.value = v;
  changed(kContent);
  // The form hears of the change before the control's own handler runs, and also when the write is
  // a quiet one.
  if (kind_ == ControlKind::OptionButton) form_.optionChanged(*this);
  if (quietValue_) return;
  // A check box raises Click on every change, an option button only when it becomes selected:
  // going from 0 to -1 clicks, from -1 to 0 does not. A progress bar raises nothing.
  if (kind_ == ControlKind::CheckBox || (kind_ == ControlKind::OptionButton && v)) raiseClick();
  if (kind_ == ControlKind::HScrollBar && onChange) onChange();
}

// Holds back Click, and a scroll bar's Change as well. The flag must be cleared even when setValue
// raises, for example on 3 for a check box, or later writes would stay silent.
void Control::setValueWithoutClick(int v) {
  quietValue_ = true;
  try {
    setValue(v);
  } catch (...) {
    quietValue_ = false;
    throw;
  }
  quietValue_ = false;
}

// Copies the whole property set, entries and toolbar buttons included. Event handlers are not part
// of it, so restoreDesign leaves them in place.
void Control::saveDesign() {
  design_ = p_;
  designSaved_ = true;
}

void Control::restoreDesign() {
  if (!designSaved_) return;
  // Values are replaced directly, not through the setters, so no Click or Change is raised; every
  // aspect is queued because any of them may differ.
  p_ = design_;
  changed(kEverything);
}

int Control::min() const {
  require(Property::Range);
  return p_.min;
}

int Control::max() const {
  require(Property::Range);
  return p_.max;
}

void Control::setRange(int min, int max) {
  require(Property::Range);
  // Compares with the maximum as it would be stored: after setRange(5, 2) the range is 5 to 5, and
  // the same call again changes nothing.
  if (min == p_.min && std::max(min, max) == p_.max) return;
  p_.min = min;
  p_.max = std::max(min, max);
  // std::clamp needs min <= max, which the line above ensures. A value of 80 in a new range of 0
  // to 50 becomes 50, without raising Change.
  p_.value = std::clamp(p_.value, p_.min, p_.max);
  changed(kContent);
}

int Control::smallChange() const {
  require(Property::Change);
  return p_.smallChange;
}

int Control::largeChange() const {
  require(Property::Change);
  return p_.largeChange;
}

void Control::setChanges(int small, int large) {
  require(Property::Change);
  // Both steps must be at least 1; neither is stored if one fails.
  if (small < 1 || large < 1) Raise(kInvalidCall);
  if (small == p_.smallChange && large == p_.largeChange) return;
  p_.smallChange = small;
  p_.largeChange = large;
  changed(kContent);
}

// Takes a position from the widget during a drag. Unlike setValue it ignores a value out of range,
// queues nothing for the widget and raises Scroll, leaving Change to userEndScroll.
void Control::userScroll(int v) {
  if (!p_.enabled || !form_.loaded() || v < p_.min || v > p_.max) return;
  p_.value = v;
  scrolled_ = true;
  if (onScroll) onScroll();
}

void Control::userEndScroll() {
  // One drag gives one Change: moving over 10, 20 and 30 raises Scroll three times and Change
  // once. Without a drag nothing is raised.
  if (!scrolled_ || !form_.loaded()) return;
  scrolled_ = false;
  if (onChange) onChange();
}

void Control::userSetValue(int v) {
  if (!p_.enabled || !form_.loaded()) return;
  setValue(v);
}

// ---- Lists ----------------------------------------------------------------

void Control::addItem(const std::string& entry) {
  require(Property::List);
  p_.items.push_back(entry);
  changed(kContent);
}

void Control::removeItem(int position) {
  require(Property::List);
  if (position < 0 || position >= listCount()) Raise(kInvalidCall);
  p_.items.erase(p_.items.begin() + position);
  // The selection stays on the same entry: with position 3 selected, removing 1 moves it to 2,
  // while removing 3 leaves nothing selected. Neither raises Click.
  if (p_.listIndex == position) p_.listIndex = -1;
  else if (p_.listIndex > position) --p_.listIndex;
  changed(kContent);
}

void Control::clear() {
  require(Property::List);
  if (p_.items.empty() && p_.listIndex == -1) return;
  p_.items.clear();
  p_.listIndex = -1;
  changed(kContent);
}

int Control::listCount() const {
  require(Property::List);
  return static_cast<int>(p_.items.size());
}

int Control::listIndex() const {
  require(Property::List);
  return p_.listIndex;
}

void Control::setListIndex(int position) {
  require(Property::List);
  // -1 is valid and means no selection.
  if (position < -1 || position >= listCount()) Raise(kInvalidPropertyIndex);
  // Selecting the entry that is selected still raises Click.
  if (position != p_.listIndex) {
    p_.listIndex = position;
    changed(kContent);
  }
  raiseClick();
}

void Control::userSetListIndex(int position) {
  // A position that setListIndex would raise on is dropped silently when it comes from the user.
  if (!p_.enabled || !form_.loaded() || position < -1 || position >= listCount()) return;
  setListIndex(position);
}

std::string Control::list(int position) const {
  require(Property::List);
  if (position < 0) Raise(kInvalidPropertyIndex);
  return position < listCount() ? p_.items[static_cast<size_t>(position)] : "";
}

void Control::setList(int position, const std::string& entry) {
  require(Property::List);
  if (position < 0) Raise(kInvalidPropertyIndex);
  // A position past the end appends without filling the gap: with 3 entries, a write to position
  // 10 becomes entry 3.
  if (position >= listCount()) {
    addItem(entry);
    return;
  }
  if (entry == p_.items[static_cast<size_t>(position)]) return;
  p_.items[static_cast<size_t>(position)] = entry;
  changed(kContent);
}

void Control::userSetText(const std::string& text) {
  if (!form_.loaded()) return;
  // The text comes from the widget, so no update is queued to send it back.
  p_.text = text;
  // The form is tested again inside the dispatched call, so Change is not raised for a window that
  // is no longer loaded by then.
  Dispatch([this] {
    if (form_.loaded() && onChange) onChange();
  });
}

// ---- Timers, menus, buttons, lines ------------------------------------------

int Control::interval() const {
  require(Property::Interval);
  return p_.interval;
}

void Control::setInterval(int milliseconds) {
  require(Property::Interval);
  if (milliseconds < 0 || milliseconds > 65535) Raise(kInvalidCall);
  p_.interval = milliseconds;
  // Called even when the interval is unchanged, so that each write reaches the timer.
  startOrStopTimer();
}

bool Control::checked() const {
  require(Property::Checked);
  return p_.checked;
}

void Control::setChecked(bool on) {
  require(Property::Checked);
  if (on == p_.checked) return;
  p_.checked = on;
  changed(kContent);
}

bool Control::isSeparator() const { return kind_ == ControlKind::Menu && p_.caption == "-"; }

void Control::setDefault(bool on) {
  require(Property::Default);
  // Switching off a button that is not the default must do nothing, or it would take the role from
  // the button that has it.
  if (on == isDefault()) return;
  form_.setDefaultButton(on ? this : nullptr);
}

bool Control::isDefault() const { return form_.defaultButton() == this; }

void Control::setCancel(bool on) {
  require(Property::Default);
  // As with the default button, only the present cancel button can give up the role.
  if (on) form_.setCancelButton(this);
  else if (isCancel()) form_.setCancelButton(nullptr);
}

bool Control::isCancel() const { return form_.cancelButton() == this; }

bool Control::tabStop() const {
  require(Property::Focus);
  return p_.tabStop;
}

void Control::setTabStop(bool on) {
  require(Property::Focus);
  if (on == p_.tabStop) return;
  p_.tabStop = on;
  changed(kContent);
}

void Control::setLine(int x1, int y1, int x2, int y2) {
  require(Property::Line);
  if (x1 == p_.x1 && y1 == p_.y1 && x2 == p_.x2 && y2 == p_.y2) return;
  p_.x1 = x1;
  p_.y1 = y1;
  p_.x2 = x2;
  p_.y2 = y2;
  // The place is the box around the end points: a line from (100, 50) to (40, 90) gives left 40,
  // top 50, width 60, height 40. The end points are kept as well, since the box alone does not
  // tell which way the line slopes.
  p_.left = std::min(x1, x2);
  p_.top = std::min(y1, y2);
  p_.width = std::abs(x2 - x1);
  p_.height = std::abs(y2 - y1);
  changed(kPlace | kContent);
}

void Control::setBorderWidth(int pixels) {
  require(Property::Line);
  if (pixels == p_.borderWidth) return;
  p_.borderWidth = pixels;
  changed(kPlace | kContent);
}

void Control::setBorderColor(Color c) {
  require(Property::Line);
  if (c == p_.borderColor) return;
  p_.borderColor = c;
  changed(kContent);
}

void Control::setPicture(const std::string& resource) {
  require(Property::Picture);
  if (resource == p_.picture) return;
  p_.picture = resource;
  changed(kContent);
}

void Control::setMultiLine(bool on) {
  require(Property::MultiLine);
  p_.multiLine = on;
}

// ---- Toolbars and image lists ----------------------------------------------------

void Control::addButton(const ToolbarButton& button) {
  require(Property::Buttons);
  p_.buttons.push_back(button);
  changed(kContent);
}

int Control::buttonCount() const {
  require(Property::Buttons);
  return static_cast<int>(p_.buttons.size());
}

const ToolbarButton& Control::button(int index) const {
  require(Property::Buttons);
  if (index < 1 || index > buttonCount()) Raise(kSubscriptOutOfRange);
  // Button numbers start at 1 and the vector at 0. The reference is into that vector, so adding a
  // button or restoring the design values can invalidate it.
  return p_.buttons[static_cast<size_t>(index - 1)];
}

void Control::setImageList(const std::string& name) {
  require(Property::Buttons);
  if (name == p_.imageList) return;
  p_.imageList = name;
  changed(kContent);
}

std::string Control::imageList() const {
  require(Property::Buttons);
  return p_.imageList;
}

void Control::addImage(const std::string& resource) {
  require(Property::Images);
  p_.images.push_back(resource);
}

int Control::imageCount() const {
  require(Property::Images);
  return static_cast<int>(p_.images.size());
}

std::string Control::image(int index) const {
  require(Property::Images);
  if (index < 1 || index > imageCount()) Raise(kSubscriptOutOfRange);
  return p_.images[static_cast<size_t>(index - 1)];
}

// ---- Click ----------------------------------------------------------------------

void Control::raiseClick() {
  // Runs the handler directly, so a Click caused by a program's write finishes before that setter
  // returns.
  if (onClick) onClick();
}

void Control::userClick() {
  // The enabled value counts only for kinds that have the property. A click that is not allowed is
  // ignored, not raised as an error, and click() follows the same rule.
  if (!form_.loaded() || (has(Property::Enabled) && !p_.enabled)) return;
  Dispatch([this] { raiseClick(); });
}

void Control::click() {
  userClick();
  LeaveIfEnded();
}

void Control::userButtonClick(int index) {
  if (!form_.loaded() || !p_.enabled || index < 1 || index > buttonCount()) return;
  // A copy: the handler may change the toolbar's buttons.
  const ToolbarButton pressed = p_.buttons[static_cast<size_t>(index - 1)];
  // A separator takes up a number like any button but cannot be pressed.
  if (pressed.style == ToolbarButtonStyle::Separator) return;
  Dispatch([this, pressed] { if (onButtonClick) onButtonClick(pressed); });
}

}  // namespace platform
