#pragma once

namespace window {

// Registers every window of the game by name, so that each is created at its
// first use.
void RegisterForms();

}  // namespace window
