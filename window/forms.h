#pragma once

namespace window {

// Registers every window of this subsystem, so that each is made at its
// first use, and binds the engine's views of the windows it reaches.
void RegisterForms();

}  // namespace window
