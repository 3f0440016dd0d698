#pragma once
// A control of a window: label, button, text box, list, timer, menu item and
// the rest. Every control keeps its properties itself (control.cpp, with the
// rules of each kind in control_kinds.cpp) and mirrors them onto its native
// widget once the window is loaded (control_native.cpp, widgets/), so the
// game can read and write controls of windows that are hidden or not yet
// loaded.
// Setting a property that the control's kind lacks raises kNotSupported.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/color.h"

namespace platform {

class Form;
class Control;

// Tests watch every caption change here (status lines that flash by).
void SetCaptionObserver(std::function<void(const Control&, const std::string&)> observer);

enum class ControlKind {
  Label,
  CommandButton,
  TextBox,
  ListBox,
  ComboBox,  // a drop-down list without typing
  OptionButton,
  CheckBox,
  Frame,
  Line,
  Image,
  PictureBox,
  HScrollBar,
  Timer,
  Menu,
  ProgressBar,
  Toolbar,
  ImageList,
};

// The properties a kind of control may have (control_kinds.cpp says which).
enum class Property : unsigned {
  Enabled,
  Visible,
  Caption,
  Text,
  ForeColor,
  BackColor,
  MousePointer,
  Font,
  Border,
  Value,
  Range,
  Change,  // a scroll bar's small and large change
  List,
  Interval,
  Checked,
  Default,  // the default and cancel button
  Line,
  Picture,
  MultiLine,
  Focus,  // setFocus and the Tab stop
  Refresh,
  Buttons,  // toolbars
  Images,   // image lists
};

// Mouse pointers.
inline constexpr int kPointerDefault = 0;
inline constexpr int kPointerHourglass = 11;

// Check box values.
inline constexpr int kUnchecked = 0;
inline constexpr int kChecked = 1;
inline constexpr int kGrayed = 2;

// A button of a toolbar: told apart by its key; its picture is a number in
// the toolbar's image list (0 for none).
enum class ToolbarButtonStyle { Push, Separator };
struct ToolbarButton {
  std::string key;
  std::string toolTip;
  std::string description;
  int image = 0;
  ToolbarButtonStyle style = ToolbarButtonStyle::Push;
};

struct FontSpec {
  std::string name = "MS Sans Serif";
  double size = 8.25;
  bool bold = false;
  bool italic = false;
};

class Control {
 public:
  // Every property value, copyable: the window keeps the values of design
  // time to start from again when it is loaded after an unload.
  struct Properties {
    bool enabled = true;
    bool visible = true;
    std::string caption;
    std::string text;
    Color foreColor = kButtonText;
    Color backColor = kButtonFace;
    bool backColorSet = false;
    int mousePointer = kPointerDefault;
    FontSpec font;
    bool fontSet = false;
    bool border = false;
    int left = 0, top = 0, width = 0, height = 0;
    int value = 0;
    int min = 0, max = 100;
    int smallChange = 1, largeChange = 1;
    std::vector<std::string> items;
    int listIndex = -1;
    int interval = 0;
    bool checked = false;
    int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    int borderWidth = 1;
    Color borderColor = kWindowText;
    std::string picture;
    bool multiLine = false;
    bool tabStop = true;
    std::vector<ToolbarButton> buttons;
    std::string imageList;
    std::vector<std::string> images;
  };

  Control(Form& form, ControlKind kind, std::string name, int index, Control* container);
  ~Control();
  Control(const Control&) = delete;
  Control& operator=(const Control&) = delete;

  Form& form() const { return form_; }
  ControlKind kind() const { return kind_; }
  const std::string& name() const { return name_; }
  // Position in a control array, -1 for a control that is not in one.
  int index() const { return index_; }
  Control* container() const { return container_; }
  // The kind's type name ("Label", "CommandButton", ...).
  std::string typeName() const;
  // Whether the control's kind has the property.
  bool has(Property property) const;

  // Properties. Each raises kNotSupported when the kind lacks it.
  bool enabled() const;
  void setEnabled(bool on);
  bool visible() const;
  void setVisible(bool on);
  std::string caption() const;  // labels, buttons, options, check boxes, frames, menus
  void setCaption(const std::string& text);
  std::string text() const;     // text boxes, lists (the selected entry), combo boxes
  void setText(const std::string& text);
  Color foreColor() const;
  void setForeColor(Color c);
  Color backColor() const;
  void setBackColor(Color c);
  int mousePointer() const;
  void setMousePointer(int pointer);
  FontSpec font() const;
  void setFont(const FontSpec& font);
  void setBorder(bool single);  // labels and picture boxes: single border or none

  // Place and size in twips, relative to the container.
  int left() const { return p_.left; }
  int top() const { return p_.top; }
  int width() const { return p_.width; }
  int height() const { return p_.height; }
  void move(int left, int top, int width, int height);

  // Option buttons: -1 selected, 0 not; check boxes 0, 1, 2; scroll bars and
  // progress bars their position. Setting an option or check box raises its
  // Click when the value changes.
  int value() const;
  void setValue(int v);
  // The same without raising Click: for values the program sets itself.
  void setValueWithoutClick(int v);
  int min() const;
  int max() const;
  void setRange(int min, int max);
  // Scroll bars: the step of an arrow click and of a click beside the thumb.
  int smallChange() const;
  int largeChange() const;
  void setChanges(int small, int large);

  // Lists and combo boxes. Setting the list index raises Click.
  void addItem(const std::string& entry);
  void removeItem(int position);
  void clear();
  int listCount() const;
  int listIndex() const;
  void setListIndex(int position);
  // The entry at a position; "" past the end, kInvalidPropertyIndex below 0.
  std::string list(int position) const;
  void setList(int position, const std::string& entry);

  // Timers: an interval of 0 stops the timer.
  int interval() const;
  void setInterval(int milliseconds);

  // Menu items.
  bool checked() const;
  void setChecked(bool on);
  bool isSeparator() const;

  // Command buttons: the default button answers Enter, the cancel button Esc.
  void setDefault(bool on);
  bool isDefault() const;
  void setCancel(bool on);
  bool isCancel() const;

  // Lines: end points in twips, width in pixels.
  void setLine(int x1, int y1, int x2, int y2);
  int x1() const { return p_.x1; }
  int y1() const { return p_.y1; }
  int x2() const { return p_.x2; }
  int y2() const { return p_.y2; }
  void setBorderWidth(int pixels);
  void setBorderColor(Color c);
  Color borderColor() const { return p_.borderColor; }

  // Images and picture boxes: a picture from the program's resources.
  void setPicture(const std::string& resource);

  // Text boxes: several lines with a vertical scroll bar.
  void setMultiLine(bool on);

  // Toolbars: the buttons from left to right, numbered from 1, and the name
  // of the image list of the same window that holds their pictures.
  void addButton(const ToolbarButton& button);
  int buttonCount() const;
  // Raises kSubscriptOutOfRange for a number outside 1 to buttonCount().
  const ToolbarButton& button(int index) const;
  void setImageList(const std::string& name);
  std::string imageList() const;

  // Image lists: pictures from the program's resources, numbered from 1.
  void addImage(const std::string& resource);
  int imageCount() const;
  // Raises kSubscriptOutOfRange for a number outside 1 to imageCount().
  std::string image(int index) const;

  // Gives the control the focus; raises kInvalidCall when it is hidden,
  // disabled or its window is not shown.
  void setFocus();
  bool hasFocus() const;
  // Whether Tab and Shift+Tab stop at the control. One that is no Tab stop
  // still takes the focus by a click or setFocus.
  bool tabStop() const;
  void setTabStop(bool on);
  // Repaints the control; raises kNotSupported for timers and menu items.
  void refresh();

  // Runs the Click handler as a user click would (through the event dispatch).
  // When that handler ends the program, the handler that called click() is
  // left too.
  void click();

  // Event handlers, set by the window that owns the control.
  std::function<void()> onClick;
  std::function<void()> onDblClick;
  std::function<void()> onGotFocus;
  std::function<void()> onChange;   // text boxes, scroll bars
  std::function<void()> onScroll;   // scroll bars, while the thumb is dragged
  std::function<void()> onTimer;
  std::function<void(int& keyAscii)> onKeyPress;
  std::function<void(int button, int shift, int x, int y)> onMouseDown;
  std::function<void(int button, int shift, int x, int y)> onMouseUp;
  std::function<void(const ToolbarButton& button)> onButtonClick;  // toolbars

  // The native side, used only inside the platform layer.
  struct Native;
  Native* native() const { return native_.get(); }
  const Properties& properties() const { return p_; }
  // What a write changed, for the native mirror to show.
  enum Aspect : unsigned {
    kPlace = 1,
    kState = 2,  // enabled, visible
    kFont = 4,
    kPointer = 8,
    kColors = 16,
    kContent = 32,  // caption, text, entries, value, picture, border
    kEverything = 63,
  };

  void createNative();  // called when the window loads
  void syncNative();    // shows every property on the widget at the next pass
  void startOrStopTimer();
  void showPending();   // shows what changed since the last pass, now
  void showQueued();    // the same, as the queue of widget writes reaches it

  // Called by the native widgets when the user clicks or changes a value.
  void userClick();
  void userSetValue(int v);
  void userSetListIndex(int position);
  void userSetText(const std::string& text);
  void userScroll(int v);
  void userEndScroll();
  void userButtonClick(int index);

  // Design time: the window takes its controls' values when it is created
  // and puts them back when it is loaded again after an unload.
  void saveDesign();
  void restoreDesign();

 private:
  friend class Form;
  void require(Property property) const;
  void raiseClick();
  // Queues the changed aspects for the widget; they are shown at the next
  // pass of the message loop.
  void changed(unsigned aspects);

  Form& form_;
  ControlKind kind_;
  std::string name_;
  int index_;
  Control* container_;

  Properties p_;
  Properties design_;
  unsigned pending_ = 0;  // aspects not yet shown on the widget
  bool queued_ = false;   // in the queue of widget writes
  bool designSaved_ = false;
  bool quietValue_ = false;
  bool scrolled_ = false;  // the thumb was dragged since the last Change

  struct DeleteNative {
    void operator()(Native* native) const;
  };
  std::unique_ptr<Native, DeleteNative> native_;
};

}  // namespace platform
