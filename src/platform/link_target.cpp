#include "platform/link_target.h"

#include <filesystem>
#include <system_error>

namespace plat {

namespace fs = std::filesystem;

std::string LinkTarget(const std::string& path) {
  // As many links as the kernel follows in one path before it gives up.
  constexpr int kMostLinks = 40;
  fs::path at = path;
  for (int link = 0; link < kMostLinks; ++link) {
    std::error_code ec;
    if (!fs::is_symlink(at, ec)) return at.string();
    const fs::path to = fs::read_symlink(at, ec);
    if (ec) return at.string();
    at = to.is_absolute() ? to : at.parent_path() / to;
  }
  return path;
}

}  // namespace plat
