// The errors the layer raises. A handler that lets one escape is ended by the dispatcher,
// which shows the message and lets the program go on.
#pragma once

#include <stdexcept>
#include <string>

namespace plat {

// Base of every error that the dispatcher turns into an error message box.
class PlatformError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// A text that does not convert to the number asked for.
class ConvertError : public PlatformError {
 public:
  using PlatformError::PlatformError;
};

// A file operation that failed: "In/ut-fel: <what failed> (<file>)".
class IoError : public PlatformError {
 public:
  IoError(const std::string& what, const std::string& file)
      : PlatformError("In/ut-fel: " + what + " (" + file + ")") {}
};

// An invalid operation, a division by zero or an overflow in a calculation.
class FloatError : public PlatformError {
 public:
  FloatError() : PlatformError("Ogiltig flyttalsberäkning") {}
};

}  // namespace plat
