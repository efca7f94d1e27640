// The text shown for an error that ended a handler. A program out of memory says so in words
// the user reads: the library's own name for it means nothing on screen.
#pragma once

#include <exception>
#include <string>

namespace plat {

inline constexpr const char* kOutOfMemory = "Datorns minne räcker inte till.\rÅtgärden avbröts.";

inline constexpr const char* kUnknownError = "Okänt fel";

std::string ErrorText(const std::exception& error);

}  // namespace plat
