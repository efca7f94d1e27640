// A project's name as the file dialogs give it: its base without the last extension, whether
// it names a file at all, and its directory.
#pragma once

#include <filesystem>
#include <string>

namespace projekt_namn {

// Only the last extension of the file name itself goes: a point in a directory name or a
// second extension stays, since a project's name may hold a point.
inline std::string UtanFiltillagg(const std::string& path) {
  return std::filesystem::path(path).replace_extension().string();
}

// A path that ends in a directory separator, or names a directory itself, leaves the project
// no name of its own: its file would be a hidden ".kdi" in that directory. So does a file name
// that is an extension alone, such as ".kdi", which holds no point but its first.
inline bool UtanNamn(const std::string& path) {
  const std::string namn = std::filesystem::path(path).filename().string();
  return namn.empty() || namn == "." || namn == ".." || namn.rfind('.') == 0;
}

inline std::string Katalog(const std::string& path) {
  return std::filesystem::path(path).parent_path().string();
}

}  // namespace projekt_namn
