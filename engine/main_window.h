#pragma once
// The engine is bound to the main window: it reads its options and spots
// list and writes its status line, colours, menus and timers, all reached
// by name.
#include "platform/app.h"
#include "platform/form.h"

namespace keno {

inline platform::Form& Keno() { return platform::FormNamed("Keno"); }
inline platform::Control& KenoControl(std::string_view name) { return Keno().control(name); }
// Whether the main window's option button of that name is the selected one.
inline bool OptionSelected(std::string_view name) { return KenoControl(name).value() != 0; }

}  // namespace keno
