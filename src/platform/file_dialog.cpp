/*
 * Interprets the dialogs' filter strings and the names chosen in them. ParseFilter splits a filter
 * into (text, patterns) pairs, FilterExtensions takes the plain "*.ext" patterns from them, and
 * NamedFile adds those extensions to a chosen name that exists as no file.
 */
#include "platform/file_dialog.h"

#include <filesystem>
#include <system_error>

namespace plat {

namespace {
std::vector<std::string> Split(const std::string& s, char sep) {
  std::vector<std::string> parts;
  size_t start = 0;
  for (;;) {
    const size_t at = s.find(sep, start);
    // Empty pieces are kept, so "a||b" gives "a", "" and "b", and the text and pattern pieces stay
    // paired.
    parts.push_back(s.substr(start, at == std::string::npos ? std::string::npos : at - start));
    if (at == std::string::npos) return parts;
    start = at + 1;
  }
}

std::string Trim(const std::string& s) {
  const size_t a = s.find_first_not_of(' ');
  if (a == std::string::npos) return {};
  return s.substr(a, s.find_last_not_of(' ') - a + 1);
}
}  // namespace

std::vector<std::pair<std::string, std::vector<std::string>>> ParseFilter(
    const std::string& filter) {
  std::vector<std::pair<std::string, std::vector<std::string>>> out;
  if (filter.empty()) return out;
  const auto parts = Split(filter, '|');
  // Pieces are taken two at a time; an odd final text has no pattern and is dropped.
  for (size_t i = 0; i + 1 < parts.size(); i += 2) {
    std::vector<std::string> patterns;
    for (const auto& p : Split(parts[i + 1], ';'))
      if (!Trim(p).empty()) patterns.push_back(Trim(p));
    // Patterns are trimmed of spaces; "Hus| *.kdi ;|Alla" gives ("Hus", ["*.kdi"]), and a text
    // whose patterns are all blank is left out.
    if (!patterns.empty()) out.emplace_back(parts[i], patterns);
  }
  return out;
}

std::vector<std::string> FilterExtensions(const std::string& filter) {
  std::vector<std::string> out;
  for (const auto& entry : ParseFilter(filter))
    for (const std::string& pattern : entry.second)
      if (pattern.rfind("*.", 0) == 0 && pattern.find_first_of("*?", 2) == std::string::npos)
        out.push_back(pattern.substr(1));
  return out;
}

bool IsPattern(const std::string& chosen) {
  return std::filesystem::path(chosen).filename().string().find_first_of("*?") != std::string::npos;
}

std::string NamedFile(const std::string& filter, const std::string& chosen) {
  namespace fs = std::filesystem;
  std::error_code ec;
  // A name ending in a separator, or one that already exists, is returned unchanged.
  if (fs::path(chosen).filename().empty() || fs::exists(chosen, ec)) return chosen;
  for (const std::string& extension : FilterExtensions(filter)) {
    const std::string file = chosen + extension;
    if (fs::is_regular_file(file, ec)) return file;
  }
  return chosen;
}

}  // namespace plat
