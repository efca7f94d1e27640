// Copying a grid cell's text, mostly a handful of bytes, without a library call: for texts
// that short the call costs more than the copy.
#pragma once

#include <cstring>
#include <string_view>

namespace plat {

// Copies `text` to `out` and returns the end of the copy.
inline char* CopyShortText(char* out, std::string_view text) {
  const char* const in = text.data();
  const std::size_t n = text.size();
  if (n > 16) {
    std::memcpy(out, in, n);
  } else if (n >= 8) {
    std::memcpy(out, in, 8);
    std::memcpy(out + n - 8, in + n - 8, 8);
  } else if (n >= 4) {
    std::memcpy(out, in, 4);
    std::memcpy(out + n - 4, in + n - 4, 4);
  } else if (n > 0) {
    out[0] = in[0];
    out[n / 2] = in[n / 2];
    out[n - 1] = in[n - 1];
  }
  return out + n;
}

}  // namespace plat
