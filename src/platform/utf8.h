// Counting and cutting UTF-8 texts by characters, as the controls' length limits do.
#pragma once

#include <string>

namespace plat {

int Utf8Length(const std::string& text);
// The first `count` characters.
std::string Utf8Left(const std::string& text, int count);

}  // namespace plat
