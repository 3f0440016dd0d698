#pragma once
// The record of the last trapped run-time failure, its context, and the
// reporter that tells the user about the one failure it knows: a missing file.
#include <string>
#include <variant>

#include "engine/types.h"
#include "platform/control.h"
#include "platform/error.h"
#include "platform/form.h"

namespace keno {

// A reference to any object of the program: a window or a control.
using ObjectRef = std::variant<std::monostate, platform::Form*, platform::Control*>;
// The object's type name: a control's kind, a window's name, "Nothing" for none.
std::string TypeNameOf(const ObjectRef& object);

// The module's variables with their program-start values, each also reached by its own name.
struct ErrorRecord {
  Int16 ErrorNumber = 0;
  std::string ErrorSource;
  std::string ErrorDescription;
  std::string ErrorLocation;
  ObjectRef ErrorObject;
  platform::Control* ErrorControl = nullptr;
  platform::Form* ErrorForm = nullptr;
};
inline ErrorRecord error_record;
inline Int16& ErrorNumber = error_record.ErrorNumber;
inline std::string& ErrorSource = error_record.ErrorSource;
inline std::string& ErrorDescription = error_record.ErrorDescription;
inline std::string& ErrorLocation = error_record.ErrorLocation;
inline ObjectRef& ErrorObject = error_record.ErrorObject;
inline platform::Control*& ErrorControl = error_record.ErrorControl;
inline platform::Form*& ErrorForm = error_record.ErrorForm;

void ResetErrorRecord();

// Copies the failure's number, source and description into the record.
void RecordError(const platform::RuntimeError& e);

// Reports the failure in ErrorNumber; only 53 (file not found) is reported.
void ErrorHandler();

// "An object error has occured" naming the object's type.
void ShowObjectError(const ObjectRef& object);

// Runs one step of a procedure that traps failures: a failure is recorded,
// reported through ErrorHandler and the caller carries on with its next step.
template <class Step>
void Trapped(Step&& step) {
  try {
    step();
  } catch (const platform::RuntimeError& e) {
    RecordError(e);
    ErrorHandler();
  }
}

// Runs one step whose failure is ignored: nothing is recorded or shown and
// the caller carries on.
template <class Step>
void IgnoreFailure(Step&& step) {
  try {
    step();
  } catch (const platform::RuntimeError&) {
  }
}

// A failure that reached an event handler with no trap on its way is
// recorded and reported the same way.
void RecordUntrappedError(const platform::RuntimeError& e);

}  // namespace keno
