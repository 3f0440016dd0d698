#pragma once
// A window of the game. Each window is a class derived from Form: its
// constructor lays out its controls, its handlers override the virtual
// lifecycle procedures. A window is created at its first use by name and is
// never destroyed while the program runs, so a handler that still runs after
// its window was unloaded never touches freed memory; unloading hides it,
// stops its timers and takes it out of the collection of loaded windows.
#include <cstddef>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/color.h"
#include "platform/control.h"

namespace platform {

// Why a window is asked to close.
enum CloseCause : int {
  kCloseByUser = 0,         // the close box or the system menu
  kCloseByProgram = 1,      // the program unloads the window
  kCloseBySessionEnd = 2,   // the desktop session ends
  kCloseByTaskManager = 3,  // the task manager (here: SIGTERM)
};

enum class FormStyle {
  FixedDialog,      // fixed frame, close box, no minimise or maximise box
  FixedToolWindow,  // small title bar, fixed frame
  Sizable,
};

class Form {
 public:
  explicit Form(std::string name);
  virtual ~Form();
  Form(const Form&) = delete;
  Form& operator=(const Form&) = delete;

  const std::string& name() const { return name_; }

  // Lifecycle, overridden by each window.
  virtual void Form_Initialize() {}
  virtual void Form_Load() {}
  virtual void Form_QueryUnload(int& cancel, int cause) { (void)cancel; (void)cause; }
  virtual void Form_Unload(int& cancel) { (void)cancel; }
  virtual void Form_Click() {}
  virtual void Form_KeyPress(int& keyAscii) { (void)keyAscii; }
  virtual void Form_MouseDown(int button, int shift, int x, int y) { (void)button; (void)shift; (void)x; (void)y; }
  virtual void Form_MouseUp(int button, int shift, int x, int y) { (void)button; (void)shift; (void)x; (void)y; }

  // Properties.
  std::string caption() const { return caption_; }
  void setCaption(const std::string& text);
  Color backColor() const { return backColor_; }
  void setBackColor(Color c);
  // A picture from the program's resources (":/pictures/name.png"), drawn at
  // the top left of the window at its own size; "" for none.
  void setPicture(const std::string& resource);
  const std::string& picture() const { return picture_; }
  // The window's icon, a picture from the program's resources.
  void setIcon(const std::string& resource);
  const std::string& icon() const { return icon_; }
  int mousePointer() const { return mousePointer_; }
  void setMousePointer(int pointer);
  FontSpec font() const { return font_; }
  void setFont(const FontSpec& font);
  void setStyle(FormStyle style, bool controlBox = true);
  FormStyle style() const { return style_; }
  bool controlBox() const { return controlBox_; }
  // A window left out of the task bar (a helper window of another).
  void setShowInTaskbar(bool on);
  bool showInTaskbar() const { return showInTaskbar_; }
  // Key presses reach Form_KeyPress before the control that has the focus.
  void setKeyPreview(bool on) { keyPreview_ = on; }
  bool keyPreview() const { return keyPreview_; }

  // Place and size of the client area (below the menu bar) in twips.
  int left() const { return left_; }
  int top() const { return top_; }
  int width() const { return width_; }
  int height() const { return height_; }
  void move(int left, int top, int width, int height);

  bool loaded() const { return loaded_; }
  bool visible() const { return visible_; }
  bool modal() const { return modal_; }

  // Loads the window when it is not loaded (running Form_Load).
  void load();
  // Loads when needed, then shows. A modal show returns when the window is
  // hidden or unloaded.
  void show(bool modal = false);
  void hide();
  // Brings the window to the front with the focus; raises kInvalidCall when
  // it is hidden.
  void setFocus();

  // The window's controls in the order they were added.
  int controlCount() const { return static_cast<int>(controls_.size()); }
  Control& controlAt(int position) const;
  // A control by name (and for control arrays by index); raises
  // kControlNotFound when there is none.
  Control& control(std::string_view name) const;
  Control& control(std::string_view name, int index) const;
  Control* findControl(std::string_view name, int index = -1) const;

  // The group rules. One option of a container is selected: selecting one
  // clears the others. One command button is the default (Enter) and one
  // the cancel button (Esc); nullptr for none.
  void optionChanged(Control& option);
  void setDefaultButton(Control* button);
  Control* defaultButton() const { return defaultButton_; }
  void setCancelButton(Control* button);
  Control* cancelButton() const { return cancelButton_; }
  // The options of the option's container, in tab order.
  std::vector<Control*> optionGroup(const Control& option) const;
  // The first control after from, in tab order and round to the start, that
  // can take the focus now; of an option group its selected option. nullptr
  // when there is none.
  Control* nextTabStop(const Control& from) const;
  // The controls in tab order: the order they were added, but for those
  // moved in it.
  const std::vector<Control*>& tabOrder() const { return tabOrder_; }
  // Puts control just before next in tab order.
  void moveInTabOrder(Control& control, const Control& next);
  // Whether the control, its containers and its window can take the focus.
  bool canFocus(const Control& control) const;

  // Public procedures that other windows call by name.
  void call(std::string_view procedure);
  bool hasProcedure(std::string_view procedure) const;
  // Public functions that take a text and answer a number, called by name;
  // raises kNotSupported when the window has none of that name.
  int call(std::string_view function, const std::string& argument);
  bool hasFunction(std::string_view function) const;

  // The native side, used only inside the platform layer.
  struct Native;
  Native* native() const { return native_.get(); }

  // Lifecycle steps driven by the layer (see app.h for the public entry points).
  void markUnloaded();
  // Takes the design-time values of the window and its controls; a load
  // after an unload starts from them again.
  void saveDesign();
  void setVisibleFlag(bool on) { visible_ = on; }
  void showPending();  // shows the window's own changed properties now

 protected:
  Control& add(ControlKind kind, std::string name, int left, int top, int width, int height,
               Control* container = nullptr, int index = -1);
  // The controls most windows are laid out with, each with its caption (an
  // empty one is not written); a bordered label is framed by a sunken border
  // (headings, status lines).
  Control& addLabel(std::string name, const std::string& caption, int left, int top, int width, int height,
                    Control* container = nullptr);
  Control& addBorderedLabel(std::string name, const std::string& caption, int left, int top, int width, int height,
                            Control* container = nullptr);
  Control& addButton(std::string name, const std::string& caption, int left, int top, int width, int height,
                     Control* container = nullptr);
  Control& addFrame(std::string name, const std::string& caption, int left, int top, int width, int height,
                    Control* container = nullptr);
  // A window's command buttons as a table: each row a button of the same
  // size that presses a handler of the window (Window, derived from Form).
  template <class Window>
  struct ButtonRow {
    const char* name;
    const char* caption;
    int left;
    int top;
    void (Window::*click)();
  };
  template <class Window, std::size_t N>
  void addButtons(const ButtonRow<Window> (&rows)[N], int width, int height) {
    for (const ButtonRow<Window>& row : rows)
      addButton(row.name, row.caption, row.left, row.top, width, height).onClick = [this, click = row.click] {
        (static_cast<Window*>(this)->*click)();
      };
  }
  Control& addTimer(std::string name, int interval, bool enabled);
  Control& addMenu(std::string name, std::string caption, Control* parent = nullptr);
  // A line, in twips relative to its container (a frame) when it has one.
  Control& addLine(std::string name, int x1, int y1, int x2, int y2, Control* container = nullptr,
                   int index = -1);
  void defineProcedure(std::string name, std::function<void()> body);
  void defineFunction(std::string name, std::function<int(const std::string&)> body);

 private:
  friend class Control;
  void createNative();
  void applyStyle();
  void showTabOrder();

  std::string name_;
  std::string caption_;
  Color backColor_ = kButtonFace;
  int mousePointer_ = 0;
  FontSpec font_;
  std::string picture_;
  std::string icon_;
  FormStyle style_ = FormStyle::FixedDialog;
  bool controlBox_ = true;
  bool keyPreview_ = false;
  bool showInTaskbar_ = true;
  int left_ = 0, top_ = 0, width_ = 4800, height_ = 3600;
  bool loaded_ = false;
  bool visible_ = false;
  bool modal_ = false;
  bool everLoaded_ = false;
  struct Design {
    std::string caption;
    Color backColor = kButtonFace;
    int mousePointer = 0;
    FontSpec font;
    int left = 0, top = 0, width = 0, height = 0;
    Control* defaultButton = nullptr;
    Control* cancelButton = nullptr;
  } design_;
  Control* defaultButton_ = nullptr;
  Control* cancelButton_ = nullptr;
  bool backColorPending_ = false;
  std::vector<std::unique_ptr<Control>> controls_;
  std::vector<Control*> tabOrder_;
  std::map<std::string, std::function<void()>, std::less<>> procedures_;
  std::map<std::string, std::function<int(const std::string&)>, std::less<>> functions_;
  std::unique_ptr<Native> native_;
};

}  // namespace platform
