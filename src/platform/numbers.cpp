#include "platform/numbers.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <iterator>
#include <limits>
#include <string_view>

#include "platform/errors.h"

namespace plat {

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

[[noreturn]] void NotAnInteger(const std::string& text) {
  throw ConvertError("'" + text + "' är inte ett giltigt heltal");
}

[[noreturn]] void NotADecimal(const std::string& text) {
  throw ConvertError("'" + text + "' är inte ett giltigt decimaltal");
}

// Up to 19 digits fit an unsigned 64-bit integer, and so the 64-bit mantissa of long double.
constexpr std::size_t kExactDigits = 19;
// 10^k = 2^k × 5^k is exact in long double while 5^k fits its 64-bit mantissa (k <= 27).
constexpr Extended kPowersOfTen[] = {1e0L,  1e1L,  1e2L,  1e3L,  1e4L,  1e5L,  1e6L,
                                     1e7L,  1e8L,  1e9L,  1e10L, 1e11L, 1e12L, 1e13L,
                                     1e14L, 1e15L, 1e16L, 1e17L, 1e18L, 1e19L, 1e20L,
                                     1e21L, 1e22L, 1e23L, 1e24L, 1e25L, 1e26L, 1e27L};

// 2^63 is exact in long double, so both limits of int64 compare without rounding.
constexpr Extended kTwoTo63 = 9223372036854775808.0L;

std::int64_t ToInt64(Extended whole) {
  if (!std::isfinite(whole) || whole < -kTwoTo63 || whole >= kTwoTo63) {
    throw FloatError();
  }
  return static_cast<std::int64_t>(whole);
}

// The decimal exponent of the first significant digit of a mantissa "digits.digits" scaled
// by 10^exponent; tells an underflow (negative) from an overflow.
long DecimalMagnitude(std::string_view mantissa, long exponent) {
  const auto point = mantissa.find('.');
  const std::size_t whole_digits = point == std::string_view::npos ? mantissa.size() : point;
  for (std::size_t i = 0; i < mantissa.size(); ++i) {
    if (mantissa[i] >= '1' && mantissa[i] <= '9') {
      const long position = i < whole_digits ? static_cast<long>(whole_digits - i - 1)
                                             : -static_cast<long>(i - whole_digits);
      return position + exponent;
    }
  }
  return -1;
}

// Significant digits of FloatToStr, and the lowest exponent it writes without the E form.
constexpr int kPrecision = 15;
constexpr int kLowestPlainExponent = -5;

// The kPrecision significant digits of `magnitude` (finite, above zero) and the decimal
// exponent of the first, rounded half to even from its exact binary value as the C library's
// conversion rounds them, for the magnitudes written without the E form. A long double is
// m × 2^-s with a 64-bit m, and there s <= 80 and the scale 10^k <= 10^19, so m × 10^k fits
// 128 bits and the quotient by 2^s is exact. False where that does not hold; the caller then
// asks the C library, at many times the cost.
bool ShortDecimal(Extended magnitude, std::string& digits, int& exponent) {
  if constexpr (std::numeric_limits<Extended>::digits != 64) {
    return false;
  } else {
    using Wide = unsigned __int128;
    constexpr std::uint64_t kLow = 100000000000000;  // 10^(kPrecision - 1)
    constexpr std::uint64_t kHigh = kLow * 10;
    if (!(magnitude >= 1e-6L && magnitude < static_cast<Extended>(kHigh))) return false;
    // Taken from the bits, the 64-bit mantissa with its leading one and then the biased
    // exponent: a conversion on the x87 unit would switch its rounding mode and back.
    std::uint64_t m = 0;
    std::uint16_t biased = 0;
    std::memcpy(&m, &magnitude, sizeof m);
    std::memcpy(&biased, reinterpret_cast<const unsigned char*>(&magnitude) + sizeof m,
                sizeof biased);
    const int binary = (biased & 0x7FFF) - 16383;  // magnitude in [2^binary, 2^(binary + 1))
    const int shift = 63 - binary;                 // magnitude = m / 2^shift
    if (shift <= 0 || shift >= 128) return false;
    // binary × log10(2) rounded down, at most one below the decimal exponent; the loop
    // moves it up.
    int e = (binary * 78913) >> 18;
    for (int tries = 0; tries < 3; ++tries) {
      const int k = kPrecision - 1 - e;
      if (e < kLowestPlainExponent || e >= kPrecision || k < 0 || k > 19) return false;
      std::uint64_t scale = 1;
      for (int i = 0; i < k; ++i) scale *= 10;
      const Wide product = static_cast<Wide>(m) * scale;
      Wide n = product >> shift;
      const Wide rest = product - (n << shift);
      const Wide half = Wide{1} << (shift - 1);
      if (rest > half || (rest == half && (n & 1) != 0)) ++n;
      if (n >= kHigh) {
        ++e;
      } else if (n < kLow) {
        --e;
      } else {
        char text[kPrecision];
        auto whole = static_cast<std::uint64_t>(n);
        for (int i = kPrecision - 1; i >= 0; --i, whole /= 10)
          text[i] = static_cast<char>('0' + whole % 10);
        digits.assign(text, kPrecision);
        exponent = e;
        return true;
      }
    }
    return false;
  }
}
}  // namespace

std::int32_t StrToInt(const std::string& text) {
  std::size_t i = 0;
  while (i < text.size() && text[i] == ' ') ++i;
  bool negative = false;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
    negative = text[i] == '-';
    ++i;
  }
  if (i == text.size()) NotAnInteger(text);
  std::int64_t magnitude = 0;
  for (; i < text.size(); ++i) {
    if (!IsDigit(text[i])) NotAnInteger(text);
    magnitude = magnitude * 10 + (text[i] - '0');
    if (magnitude > 2147483648LL) NotAnInteger(text);
  }
  const std::int64_t value = negative ? -magnitude : magnitude;
  if (value > std::numeric_limits<std::int32_t>::max()) NotAnInteger(text);
  return static_cast<std::int32_t>(value);
}

Extended StrToFloat(const std::string& text, char separator) {
  std::size_t begin = 0;
  std::size_t end = text.size();
  while (begin < end && text[begin] == ' ') ++begin;
  while (end > begin && text[end - 1] == ' ') --end;

  std::size_t i = begin;
  bool negative = false;
  if (i < end && (text[i] == '+' || text[i] == '-')) {
    negative = text[i] == '-';
    ++i;
  }
  const std::size_t mantissa_begin = i;
  std::size_t digits = 0;
  std::size_t fraction = 0;
  std::uint64_t whole = 0;  // the digits as one integer while at most 19 of them
  for (; i < end && IsDigit(text[i]); ++i, ++digits)
    whole = whole * 10 + static_cast<std::uint64_t>(text[i] - '0');
  if (i < end && text[i] == separator) {
    for (++i; i < end && IsDigit(text[i]); ++i, ++digits, ++fraction)
      whole = whole * 10 + static_cast<std::uint64_t>(text[i] - '0');
  }
  if (digits == 0) NotADecimal(text);
  // The texts of a project: a few digits and no exponent. Their digits and the power of ten are
  // both exact in 80 bits, so one division rounds exactly as the full parse below does.
  if (i == end && digits <= kExactDigits && fraction < std::size(kPowersOfTen)) {
    const Extended value = static_cast<Extended>(whole) / kPowersOfTen[fraction];
    return negative ? -value : value;
  }

  // Rebuilt with a point so that the parse below never depends on the C locale.
  std::string plain(text, mantissa_begin, i - mantissa_begin);
  if (const std::size_t at = plain.find(separator); at != std::string::npos) plain[at] = '.';
  const std::size_t mantissa_length = plain.size();

  // Saturated far beyond the 80-bit range, so a huge exponent still over- or underflows.
  constexpr long kExponentCap = 100000;
  long exponent = 0;
  if (i < end && (text[i] == 'E' || text[i] == 'e')) {
    ++i;
    bool exponent_negative = false;
    if (i < end && (text[i] == '+' || text[i] == '-')) {
      exponent_negative = text[i] == '-';
      ++i;
    }
    const std::size_t first = i;
    for (; i < end && IsDigit(text[i]); ++i) {
      exponent = std::min(exponent * 10 + (text[i] - '0'), kExponentCap);
    }
    if (i == first) NotADecimal(text);
    if (exponent_negative) exponent = -exponent;
    plain += 'e';
    plain += std::to_string(exponent);
  }
  if (i != end) NotADecimal(text);

  Extended value = 0;
  const auto [ptr, ec] = std::from_chars(plain.data(), plain.data() + plain.size(), value);
  if (ec == std::errc::result_out_of_range) {
    if (DecimalMagnitude(std::string_view(plain).substr(0, mantissa_length), exponent) >= 0) {
      NotADecimal(text);
    }
    value = 0;
  } else if (ec != std::errc() || ptr != plain.data() + plain.size() || !std::isfinite(value)) {
    NotADecimal(text);
  }
  return negative ? -value : value;
}

std::string IntToStr(std::int64_t value) { return std::to_string(value); }

std::string FloatToStr(Extended value, char separator) {
  if (std::isnan(value)) return "NAN";
  if (std::isinf(value)) return value < 0 ? "-INF" : "INF";
  if (value == 0) return "0";

  std::string digits;
  int exponent = 0;
  if (!ShortDecimal(std::fabs(value), digits, exponent)) {
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, std::fabs(value),
                                      std::chars_format::scientific, kPrecision - 1);
    const std::string_view scientific(buffer, static_cast<std::size_t>(result.ptr - buffer));
    const auto e = scientific.find('e');
    for (char c : scientific.substr(0, e)) {
      if (c != '.') digits += c;
    }
    const auto exponent_text = scientific.substr(e + 1);
    std::from_chars(exponent_text.data() + (exponent_text.front() == '+' ? 1 : 0),
                    exponent_text.data() + exponent_text.size(), exponent);
  }
  while (digits.size() > 1 && digits.back() == '0') digits.pop_back();

  std::string out = value < 0 ? "-" : "";
  if (exponent >= kPrecision || exponent < kLowestPlainExponent) {
    out += digits.front();
    if (digits.size() > 1) {
      out += separator;
      out += digits.substr(1);
    }
    out += 'E';
    out += std::to_string(exponent);
  } else if (exponent >= 0) {
    const auto whole = static_cast<std::size_t>(exponent) + 1;
    if (digits.size() <= whole) {
      out += digits + std::string(whole - digits.size(), '0');
    } else {
      out += digits.substr(0, whole);
      out += separator;
      out += digits.substr(whole);
    }
  } else {
    out += '0';
    out += separator;
    out += std::string(static_cast<std::size_t>(-exponent - 1), '0');
    out += digits;
  }
  return out;
}

// rint rounds as nearbyint does in the default mode, half to even; nearbyint also saves and
// restores the floating-point environment on every call to keep the inexact flag unraised,
// which nothing here reads, at many times the cost of the rounding.
std::int64_t Round(Extended value) { return ToInt64(std::rint(value)); }

std::int64_t Trunc(Extended value) { return ToInt64(std::trunc(value)); }

Extended Checked(Extended value) {
  if (!std::isfinite(value)) throw FloatError();
  return value;
}

Extended Divide(Extended a, Extended b) {
  if (b == 0) throw FloatError();
  return Checked(a / b);
}

}  // namespace plat
