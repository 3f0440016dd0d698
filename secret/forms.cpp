#include "secret/forms.h"

namespace secret {

void RegisterForms() {}

void ResetState() {}

}  // namespace secret
