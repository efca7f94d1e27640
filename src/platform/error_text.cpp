#include "platform/error_text.h"

#include <new>
#include <stdexcept>

namespace plat {

// A container asked to grow beyond what can ever be addressed fails as a length error before
// it asks for the memory: to the user both are the same shortage.
std::string ErrorText(const std::exception& error) {
  if (dynamic_cast<const std::bad_alloc*>(&error) || dynamic_cast<const std::length_error*>(&error))
    return kOutOfMemory;
  return error.what();
}

}  // namespace plat
