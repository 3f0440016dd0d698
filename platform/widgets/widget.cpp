// The helpers the widget classes share, and the widget of each kind.
#include "platform/widgets/widget.h"

namespace platform {

// Carries native events to controls and chooses the widget for each kind. Deliver drops a handler
// whose control is null or whose form is not loaded, and gives the others to Dispatch.
void Deliver(Control* c, const std::function<void()>& handler) {
  if (c && c->form().loaded()) Dispatch(handler);
}

MouseArgs Mouse(const QMouseEvent* e) {
  // Rounded to a whole pixel first, so the result is a multiple of kTwipsPerPixel.
  const QPoint p = e->position().toPoint() * kTwipsPerPixel;
  return {ButtonCode(e->button()), ShiftState(e->modifiers()), p.x(), p.y()};
}

QString MnemonicText(const std::string& caption) {
  QString out = Q(caption);
  // The pair is replaced first; otherwise one line end would become two.
  out.replace("\r\n", "\n").replace('\r', '\n');
  return out;
}

// A doubled mark is skipped as a pair: "A && B" has no key, "A && &B" has one, and a single mark
// at the very end counts for nothing.
bool HasAccessKey(const std::string& caption) {
  for (size_t i = 0; i + 1 < caption.size(); ++i) {
    if (caption[i] != '&') continue;
    if (caption[i + 1] != '&') return true;
    ++i;
  }
  return false;
}

void FillWithBackColour(QWidget& w) {
  w.setAutoFillBackground(true);
  // Buttons use the Button role by default; Window is the role Mirror::backRole names unless
  // overridden.
  w.setBackgroundRole(QPalette::Window);
}

void FocusNextAfter(Control* c) {
  if (!c || !c->form().loaded()) return;
  if (Control* next = c->form().nextTabStop(*c)) {
    Dispatch([next] {
      // Asked inside the handler, right before the focus moves.
      if (next->form().canFocus(*next)) next->setFocus();
    });
  }
}

QWidget* MakeWidget(Control& c, QWidget* parent) {
  switch (c.kind()) {
    case ControlKind::Label: return MakeLabelWidget(c, parent);
    case ControlKind::Image:
    case ControlKind::PictureBox: return MakePictureWidget(c, parent);
    case ControlKind::CommandButton: return MakeButtonWidget(c, parent);
    case ControlKind::TextBox:
      // The class is chosen once, when the widget is made.
      if (c.properties().multiLine) return MakeTextAreaWidget(c, parent);
      return MakeLineEditWidget(c, parent);
    case ControlKind::ListBox: return MakeListWidget(c, parent);
    case ControlKind::ComboBox: return MakeComboWidget(c, parent);
    case ControlKind::OptionButton: return MakeOptionWidget(c, parent);
    case ControlKind::CheckBox: return MakeCheckWidget(c, parent);
    case ControlKind::Frame: return MakeFrameWidget(c, parent);
    case ControlKind::Line: return MakeLineWidget(c, parent);
    case ControlKind::HScrollBar: return MakeScrollWidget(c, parent);
    case ControlKind::ProgressBar: return MakeProgressWidget(c, parent);
    case ControlKind::Toolbar: return MakeToolbarWidget(c, parent);
    // These kinds have no widget of their own, so callers must expect nullptr.
    case ControlKind::Timer:
    case ControlKind::Menu:
    case ControlKind::ImageList: return nullptr;
  }
  return nullptr;
}

}  // namespace platform
