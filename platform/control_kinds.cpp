/*
 * Builds the kinds' rules at compile time as one constant table, so a lookup is plain array
 * indexing with no search or start-up work. Each row joins shared property sets with the kind's
 * own by OR. The table's position stands for the enum value, which static assertions enforce.
 * TraitsOf hands out a row by reference, and KindHas tests a single bit of it.
 */
#include "platform/control_kinds.h"

#include <array>

namespace platform {

namespace {

using K = ControlKind;
using P = Property;

// Properties most visible kinds share.
constexpr PropertySet kShown = Props({P::Enabled, P::Visible, P::MousePointer, P::Refresh});
// Bits 4, 5 and 7, so the set is 16 + 32 + 128 = 176. CommandButton lists BackColor and Font by
// itself because it has no ForeColor.
constexpr PropertySet kLettered = Props({P::ForeColor, P::BackColor, P::Font});

// In the order of ControlKind.
constexpr std::array kKinds = {
    KindTraits{K::Label, "Label", kShown | kLettered | Props({P::Caption, P::Border}), kButtonText, kButtonFace},
    KindTraits{K::CommandButton, "CommandButton",
               kShown | Props({P::Caption, P::BackColor, P::Font, P::Default, P::Focus}), kButtonText, kButtonFace},
    KindTraits{K::TextBox, "TextBox", kShown | kLettered | Props({P::Text, P::MultiLine, P::Focus}), kWindowText,
               kWindowBackground},
    KindTraits{K::ListBox, "ListBox", kShown | kLettered | Props({P::Text, P::List, P::Focus}), kWindowText,
               kWindowBackground},
    KindTraits{K::ComboBox, "ComboBox", kShown | kLettered | Props({P::Text, P::List, P::Focus}), kWindowText,
               kWindowBackground},
    KindTraits{K::OptionButton, "OptionButton", kShown | kLettered | Props({P::Caption, P::Value, P::Focus}),
               kButtonText, kButtonFace},
    KindTraits{K::CheckBox, "CheckBox", kShown | kLettered | Props({P::Caption, P::Value, P::Focus}), kButtonText,
               kButtonFace},
    KindTraits{K::Frame, "Frame", kShown | kLettered | Props({P::Caption}), kButtonText, kButtonFace},
    KindTraits{K::Line, "Line", Props({P::Visible, P::Line, P::Refresh}), kButtonText, kButtonFace},
    KindTraits{K::Image, "Image", kShown | Props({P::Picture, P::Border}), kButtonText, kButtonFace},
    KindTraits{K::PictureBox, "PictureBox", kShown | kLettered | Props({P::Picture, P::Border, P::Focus}),
               kButtonText, kButtonFace},
    KindTraits{K::HScrollBar, "HScrollBar", kShown | Props({P::Value, P::Range, P::Change, P::Focus}), kButtonText,
               kButtonFace},
    KindTraits{K::Timer, "Timer", Props({P::Enabled, P::Interval}), kButtonText, kButtonFace},
    KindTraits{K::Menu, "Menu", Props({P::Enabled, P::Visible, P::Caption, P::Checked}), kButtonText, kButtonFace},
    KindTraits{K::ProgressBar, "ProgressBar", kShown | Props({P::Value, P::Range}), kButtonText, kButtonFace},
    KindTraits{K::Toolbar, "Toolbar", kShown | Props({P::Buttons}), kButtonText, kButtonFace},
    KindTraits{K::ImageList, "ImageList", Props({P::Images}), kButtonText, kButtonFace},
};

// Compares each row's kind with its index: Timer is enumerator 12, so its row must be at index 12.
// A swapped row would otherwise give two kinds each other's rules.
constexpr bool InKindOrder() {
  for (std::size_t i = 0; i < kKinds.size(); ++i)
    if (static_cast<std::size_t>(kKinds[i].kind) != i) return false;
  return true;
}
static_assert(InKindOrder(), "one row for each ControlKind, in its order");

}  // namespace

const KindTraits& TraitsOf(ControlKind kind) {
  const auto i = static_cast<std::size_t>(kind);
  // The order check alone would still pass with rows missing at the end. This names the last
  // enumerator, so a kind appended after ImageList has to be named here instead.
  static_assert(kKinds.size() == static_cast<std::size_t>(ControlKind::ImageList) + 1, "a row for every kind");
  // A value outside the enum gets row 0, the Label's, rather than reading past the table.
  return kKinds[i < kKinds.size() ? i : 0];
}

}  // namespace platform
