#pragma once

namespace secret {

// Registers the windows of this subsystem.
void RegisterForms();

// Puts this subsystem's state back to its program-start value.
void ResetState();

}  // namespace secret
