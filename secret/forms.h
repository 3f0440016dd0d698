#pragma once

namespace secret {

// Registers the windows of this subsystem by name.
void RegisterForms();

}  // namespace secret
