// Counting and cutting UTF-8 texts by characters, as the controls' length limits do, and making
// a text fit to be shown.
#pragma once

#include <string>

namespace plat {

int Utf8Length(const std::string& text);
// The first `count` characters.
std::string Utf8Left(const std::string& text, int count);
// `text` with each control character (but the line breaks "\r" and "\n") and each byte sequence
// that is not UTF-8 replaced by "?".
std::string ReadableText(const std::string& text);

}  // namespace plat
