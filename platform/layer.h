#pragma once
// What the files of the platform layer share among themselves and nobody
// else uses. Free of Qt: the property model includes it.
namespace platform {

class Control;
class Form;

// Leaves the running handler when the program ended inside a call of the
// layer that ran other handlers (a click, a focus change).
void LeaveIfEnded();

// Widget writes wait for the next pass of the message loop (Qt paints only
// there), so a value written twice in between costs the widget nothing.
// Every pass, every event handler's end and every nested loop (message
// boxes, the input box, modal windows) shows them first.
void QueueWidgetWrite(Control& control);
void QueueWidgetWrite(Form& form);
void ForgetWidgetWrites(const Control& control);
void ForgetWidgetWrites(const Form& form);
void FlushWidgetWrites();
// Whether an event handler is running. Outside one (a test, the program's
// start) writes are shown at once.
bool InHandler();

}  // namespace platform
