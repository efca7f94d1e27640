// Windows-1252, the code page of every text stored in the record files, against the UTF-8
// texts the program holds in memory.
#pragma once

#include <string>
#include <string_view>

namespace plat {

// Every one of the 256 bytes has a character; the five bytes the code page leaves undefined
// (0x81, 0x8D, 0x8F, 0x90, 0x9D) map to the C1 control of the same number, so any record
// text survives a round trip.
std::string Cp1252ToUtf8(std::string_view cp1252);

// True when every byte is below 0x80: the same text in both encodings.
bool IsAscii(std::string_view text);

// One byte per character. A character the code page lacks becomes '?', and so does each
// byte that is not part of a well-formed UTF-8 sequence.
std::string Utf8ToCp1252(std::string_view utf8);

}  // namespace plat
