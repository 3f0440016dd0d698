#pragma once

namespace secret {

// Registers the windows of this subsystem.
void RegisterForms();

}  // namespace secret
