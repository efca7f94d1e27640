// The ratios that move radiator outputs from one set of temperatures to another, remembered
// per exponent: a catalogue holds thousands of radiators but only a few distinct exponents,
// and each exponent's factors are the same for all of them.
#pragma once

#include <cstdint>
#include <optional>
#include <unordered_map>

namespace calc {

struct Temperaturer {
  int tillopp = 0;
  int retur = 0;
  int rum = 0;
};

class EffektKvoter {
 public:
  // What NyEffektKalkyl gives for one exponent. An empty value: that step raised the
  // floating-point error.
  struct Kvot {
    std::optional<float> franFaktor;  // the factor at the set moved from
    std::optional<float> kvot;        // that factor over the one at the set moved to, a float
  };

  EffektKvoter(Temperaturer fran, Temperaturer till) : fran_(fran), till_(till) {}

  // Computed on the first call for this exponent (bit for bit), then taken as it was.
  const Kvot& For(float Nfaktor);

 private:
  Temperaturer fran_;
  Temperaturer till_;
  std::unordered_map<std::uint32_t, Kvot> kvoter_;
};

}  // namespace calc
