/*
 * Keeps the last run-time failure in one shared record and turns it into message boxes.
 * RecordError fills the record and ErrorHandler then reads it, so RecordError has to run first.
 */
#include "engine/errors.h"

#include <algorithm>
#include <limits>

#include "engine/game_state.h"
#include "engine/main_window.h"
#include "engine/status.h"
#include "platform/app.h"

namespace keno {

// Assigning into the existing object keeps references such as ErrorNumber bound to its members, so
// they read the start values at once.
void ResetErrorRecord() { error_record = ErrorRecord{}; }

// An empty reference and a held null pointer both fall through to "Nothing".
std::string TypeNameOf(const ObjectRef& object) {
  if (auto* f = std::get_if<platform::Form*>(&object); f && *f) return (*f)->name();
  if (auto* c = std::get_if<platform::Control*>(&object); c && *c) return (*c)->typeName();
  return "Nothing";
}

void RecordError(const platform::RuntimeError& e) {
  // The record holds 16 bits; larger numbers are kept at the nearest end.
  ErrorNumber = static_cast<Int16>(std::clamp<int>(e.number(), std::numeric_limits<Int16>::min(),
                                                   std::numeric_limits<Int16>::max()));
  ErrorSource = e.source();
  ErrorDescription = e.description();
}

// Any number other than kFileNotFound stays in the record without a message.
void ErrorHandler() {
  if (ErrorNumber != platform::kFileNotFound) return;
  platform::MsgBox("File not found", platform::kCritical, "ErrorHandler");
  UpdateSystemStatus(Keno(), "Error # 53, File not found", StatusFlag::Normal);
}

void ShowObjectError(const ObjectRef& object) {
  platform::MsgBox("An object error has occured: \rInvolving object: " + TypeNameOf(object),
                   platform::kCritical, ProgramTitle);
}

void RecordUntrappedError(const platform::RuntimeError& e) {
  RecordError(e);
  ErrorHandler();
}

}  // namespace keno
