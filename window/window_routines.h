#pragma once
// Routines the windows share: window-state accessors, showing and hiding the
// keypad, toolbar and main window, list tests and the numeric list sort,
// and focus helpers.
#include <functional>
#include <string>
#include <string_view>

#include "engine/types.h"
#include "platform/control.h"

namespace window {

using keno::Flag;
using keno::Int16;

void SetReturnFormName(std::string_view name);
std::string GetReturnFormName();
void SetToolbarShown(Flag flag);
Flag GetToolbarShown();
void SetInputDialogOpen(Flag flag);
Flag GetInputDialogOpen();
void SetKeypadTarget(platform::Control* box);
platform::Control* GetKeypadTarget();

void ShowNumberEntry();
void HideNumberEntry();
void ShowKeno();
void HideToolbar();
void FetchToolbar();
void SetSimulationTimer(Flag flag);
// The main window's regular (True) or compact relayout: a disabled feature
// that only says so; the layout never changes.
void ReconfigureWindow(Flag regular);

Flag ListIsEmpty(platform::Control& list);
Flag ListHasSelection(platform::Control& list);
Flag InListBounds(platform::Control& list, Int16 index);
Flag FocusListItem(platform::Control& list, Int16 index);
void SortListNumbers(platform::Control& list);
void SwapListElements(platform::Control& list, Int16 i, Int16 j);
void ClearAndFocus(platform::Control& box);
void FocusFormByName(std::string_view name);

// A number dialog's close request: the program's own unload goes through;
// the close box, the session's end and the task manager are turned into the
// dialog's Done, which unloads it itself. False for a cause it does not know.
bool CloseThroughDone(int& cancel, int cause, const std::function<void()>& done);

}  // namespace window
