// Files written whole by plat::FileReplace in the tests, and what a directory holds after.
#pragma once

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "platform/file_replace.h"

namespace replaced_files {

// A file that cannot be opened yields an empty string, because the failed stream reads nothing.
inline std::string Content(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

inline void Replace(const std::string& target, const std::string& content,
                    plat::FileReplace::Staging staging) {
  plat::FileReplace replace(target, staging);
  // The string's bytes are passed as uint8_t with the same length, and Commit is called only once
  // the whole content has been appended.
  replace.Append({reinterpret_cast<const std::uint8_t*>(content.data()), content.size()});
  replace.Commit();
}

inline std::vector<std::string> Names(const std::filesystem::path& dir) {
  std::vector<std::string> names;
  for (const std::filesystem::directory_entry& e : std::filesystem::directory_iterator(dir))
    names.push_back(e.path().filename().string());
  // Sorted so that listings compare equal whatever order the directory iteration returns.
  std::sort(names.begin(), names.end());
  return names;
}

// The hidden files of replaces in `dir`.
inline std::vector<std::string> Hidden(const std::filesystem::path& dir) {
  std::vector<std::string> hidden;
  for (const std::string& name : Names(dir))
    if (name.starts_with(".kalorvik-")) hidden.push_back(name);
  return hidden;
}

}  // namespace replaced_files
