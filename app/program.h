#pragma once
// The program put together from its subsystems: the program's start, the
// tests and the benchmarks all register the windows and reset the state
// through here.

namespace app {

// Registers every window of every subsystem and binds the views through
// which a lower subsystem shows a window of a higher one.
void RegisterForms();

// Puts every subsystem's state back to its program-start value.
void ResetProgramState();

}  // namespace app
