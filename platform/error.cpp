/*
 * Builds and throws the layer's RuntimeError, and passes failed name look-ups to an optional hook.
 * Both Raise overloads take the source from ErrorSourceName, and the one without a description
 * gets it from ErrorDescription. ReportMissingName raises nothing of its own, so a look-up must
 * still call Raise afterwards.
 */
#include "platform/error.h"

#include <utility>

namespace platform {

RuntimeError::RuntimeError(int number, std::string source, std::string description)
    : number_(number), source_(std::move(source)), description_(std::move(description)) {}

std::string ErrorDescription(int number) {
  switch (number) {
    case kInvalidCall: return "Invalid procedure call or argument";
    case kOverflow: return "Overflow";
    case kOutOfMemory: return "Out of memory";
    case kSubscriptOutOfRange: return "Subscript out of range";
    case kTypeMismatch: return "Type mismatch";
    case kInternalError: return "Internal error";
    case kBadFileNameOrNumber: return "Bad file name or number";
    case kFileNotFound: return "File not found";
    case kInputPastEndOfFile: return "Input past end of file";
    case kPathFileAccessError: return "Path/File access error";
    case kInvalidPropertyIndex: return "Invalid property array index";
    case kPropertyReadOnly: return "'Text' property is read-only";
    case kNotSupported: return "Object doesn't support this property or method";
    case kControlNotFound: return "Control not found";
    // Numbers outside the list still get a text, so Raise accepts any number.
    default: return "Application-defined or object-defined error";
  }
}

const std::string& ErrorSourceName() {
  // A function-local static so it is ready even for errors raised during start-up.
  static const std::string name = "kenoplay";
  return name;
}

void Raise(int number) { throw RuntimeError(number, ErrorSourceName(), ErrorDescription(number)); }

void Raise(int number, std::string description) {
  throw RuntimeError(number, ErrorSourceName(), std::move(description));
}

namespace {
// The single slot shared by setter and reporter, empty until a hook is set.
MissingNameHook& Hook() {
  static MissingNameHook hook;
  return hook;
}
}  // namespace

// Replaces the previous hook; an empty function turns reporting off.
void SetMissingNameHook(MissingNameHook hook) { Hook() = std::move(hook); }

void ReportMissingName(MissingName what, const std::string& name) {
  // Calling an empty std::function would throw std::bad_function_call in place of the look-up's
  // own error.
  if (Hook()) Hook()(what, name);
}

}  // namespace platform
