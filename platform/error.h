#pragma once
// Run-time errors as the game's procedures see them: a number, a source and
// a description. Procedures that trap failures catch RuntimeError; anything
// else passes up to the event dispatch, which records it and carries on.
#include <cstdint>
#include <exception>
#include <functional>
#include <string>

namespace platform {

// The error numbers the layer raises.
enum ErrorCode : int {
  kInvalidCall = 5,          // "Invalid procedure call or argument"
  kOverflow = 6,             // "Overflow"
  kOutOfMemory = 7,          // "Out of memory"
  kSubscriptOutOfRange = 9,  // "Subscript out of range"
  kTypeMismatch = 13,        // "Type mismatch"
  kInternalError = 51,       // "Internal error"
  kBadFileNameOrNumber = 52, // "Bad file name or number"
  kFileNotFound = 53,        // "File not found"
  kInputPastEndOfFile = 62,  // "Input past end of file"
  kPathFileAccessError = 75, // "Path/File access error"
  kInvalidPropertyIndex = 381, // "Invalid property array index"
  kPropertyReadOnly = 383,   // "'Text' property is read-only"
  kNotSupported = 438,       // "Object doesn't support this property or method"
  kControlNotFound = 730,    // "Control not found"
};

class RuntimeError : public std::exception {
 public:
  RuntimeError(int number, std::string source, std::string description);
  int number() const noexcept { return number_; }
  const std::string& source() const noexcept { return source_; }
  const std::string& description() const noexcept { return description_; }
  const char* what() const noexcept override { return description_.c_str(); }

 private:
  int number_;
  std::string source_;
  std::string description_;
};

// The standard description of an error number ("Overflow" for 6).
std::string ErrorDescription(int number);

// The source text of errors the layer raises: the program's name.
const std::string& ErrorSourceName();

// Throws RuntimeError with the standard description (or the one given).
[[noreturn]] void Raise(int number);
[[noreturn]] void Raise(int number, std::string description);

// A look-up by name that found nothing: a control of a window, a window, or a
// public procedure of a window. The look-up raises its run-time error (730 or
// 438) as the game expects; just before, it tells the hook, so that tests can
// fail on a misspelled name that the game's traps would otherwise swallow.
enum class MissingName { Control, Window, Procedure };
using MissingNameHook = std::function<void(MissingName what, const std::string& name)>;
void SetMissingNameHook(MissingNameHook hook);
void ReportMissingName(MissingName what, const std::string& name);

// Thrown by End() to leave every running handler and wait at once. It is not
// a std::exception, so no trap of the game's procedures catches it.
struct ProgramEnded {};

}  // namespace platform
