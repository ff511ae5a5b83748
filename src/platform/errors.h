#pragma once

#include <stdexcept>
#include <string>
#include <type_traits>

#include "platform/message_text.h"

// The general error class: every error of the converter derives from it and
// carries one message. The entry point catches it (and std::exception) and
// prints "Error: " + message. A zero byte in the message (from a damaged
// file) is kept visible as \x00: the message is handed on as a C string.
class EError : public std::runtime_error {
 public:
  explicit EError(const std::string& message) : std::runtime_error(WithZeroBytesShown(message)) {}
  std::string Message() const { return what(); }
};

// Declares an error class with a message only.
#define XML2STI_DECLARE_ERROR(Name, Base)                        \
  class Name : public Base {                                     \
   public:                                                       \
    explicit Name(const std::string& message) : Base(message) {} \
  }

// A broken internal precondition: bad index, wrong item class, missing object.
XML2STI_DECLARE_ERROR(EAssertionFailed, EError);
// A file could not be opened, read or written; carries the system's message.
XML2STI_DECLARE_ERROR(EInOutError, EError);
// Text that should be a number is not.
XML2STI_DECLARE_ERROR(EConvertError, EError);

// Fails with EAssertionFailed carrying the message when the condition is false.
inline void Check(bool condition, const std::string& message) {
  if (!condition) throw EAssertionFailed(message);
}
// The same for a fixed text, which becomes a string only when the check fails.
inline void Check(bool condition, const char* message) {
  if (!condition) throw EAssertionFailed(message);
}
// The same for a message put together (by `message()`) only when the check
// fails: checks on every item read or written cost no string when they pass.
template <class TMessage>
requires std::is_invocable_r_v<std::string, TMessage>
inline void Check(bool condition, TMessage&& message) {
  if (!condition) throw EAssertionFailed(message());
}
