// A control's maximum length applied to the user's change of its text, as a classic edit
// applies it: what the change inserts is cut to what fits, the rest of the text stays.
#pragma once

#include <string>

namespace plat {

// The text after the user changed `before` into `after`, within `maxLength` characters
// (0: no limit). A text already longer (set from code) may shrink but never takes more.
std::string FitToMaxLength(const std::string& before, const std::string& after, int maxLength);

}  // namespace plat
