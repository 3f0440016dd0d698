#pragma once
// The listing of the system variables "frmSystem": one monospaced label that
// the panel fills. It stays open when the panel closes; a click on the
// listing builds it again from the current values.
#include <string_view>

#include "platform/form.h"

namespace secret {

class SystemWindow : public platform::Form {
 public:
  static constexpr std::string_view kName = "frmSystem";
  SystemWindow();
};

}  // namespace secret
