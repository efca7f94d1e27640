/*
 * Keeps the directory list's entries in step with the disk. Every change of directory goes through
 * Move, which stores the path and has Read rebuild the entries: the root, each step down to the
 * chosen directory, then that directory's visible subdirectories one level below. SetDirectory and
 * Update first pass the path through Existing, so only a real directory is stored. OnChange fires
 * only when the stored path actually changed.
 */
#include "platform/directory_list_box.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

#include "platform/locale.h"
#include "platform/simple_controls.h"

namespace plat {

namespace fs = std::filesystem;

namespace {

bool IsDirectory(const fs::path& p) {
  std::error_code ec;
  return fs::is_directory(p, ec);
}

// Absolute and normal, without a trailing separator, and existing: the nearest directory at
// or above `path`.
fs::path Existing(const std::string& path) {
  std::error_code ec;
  fs::path p = fs::absolute(path.empty() ? fs::path(".") : fs::path(path), ec).lexically_normal();
  // A normal path that ends in a separator, such as "/a/b/", has an empty filename, and
  // parent_path drops the separator; a root has no relative path and stays as it is.
  if (p.has_relative_path() && !p.has_filename()) p = p.parent_path();
  while (!IsDirectory(p) && p != p.root_path()) p = p.parent_path();
  return p;
}

std::vector<fs::path> SubDirectories(const fs::path& dir) {
  std::vector<fs::path> found;
  std::error_code ec;
  for (fs::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) {
    const std::string name = it->path().filename().string();
    // Unreadable entries and names starting with '.' are skipped; an unreadable directory gives an
    // empty list.
    if (name.empty() || name.front() == '.') continue;
    std::error_code kind;
    if (it->is_directory(kind)) found.push_back(it->path());
  }
  std::sort(found.begin(), found.end(), [](const fs::path& a, const fs::path& b) {
    const std::string la = LowerLatin(a.filename().string());
    const std::string lb = LowerLatin(b.filename().string());
    // Names are ordered ignoring Latin case; names that differ only in case fall back to the full
    // path, so the order is total.
    return la != lb ? la < lb : a < b;
  });
  return found;
}

}  // namespace

void DirectoryListBox::SetDirectory(const std::string& path) {
  if (Move(Existing(path).string())) Fire(OnChange);
}

void DirectoryListBox::Update() {
  if (directory_.empty()) return;
  // A chosen directory that was removed gives way to its nearest existing parent, which counts as
  // a change.
  if (Move(Existing(directory_).string())) {
    Fire(OnChange);
    return;
  }
  Read();
}

int DirectoryListBox::ChosenIndex() const {
  // The root entry is always open, so -1 only happens before any directory is set.
  for (int i = static_cast<int>(entries_.size()) - 1; i >= 0; --i)
    if (entries_[static_cast<std::size_t>(i)].open) return i;
  return -1;
}

void DirectoryListBox::UserChoose(int index) {
  if (index < 0 || index >= static_cast<int>(entries_.size())) return;
  // The path is copied because SetDirectory rebuilds entries_, which would invalidate a reference
  // into it.
  const std::string path = entries_[static_cast<std::size_t>(index)].path;
  Dispatch([&] { SetDirectory(path); });
}

bool DirectoryListBox::Move(const std::string& path) {
  const bool changed = path != directory_;
  directory_ = path;
  Read();
  return changed;
}

void DirectoryListBox::Read() {
  entries_.clear();
  const fs::path chosen(directory_);
  fs::path down = chosen.root_path();
  entries_.push_back({down.string(), down.string(), 0, true});
  for (const fs::path& part : chosen.relative_path()) {
    if (part.empty()) continue;
    down /= part;
    // Each part of the path becomes an open entry one level below the one before; "/a/b" gives "/"
    // at 0, "a" at 1 and "b" at 2.
    entries_.push_back({part.string(), down.string(), entries_.back().level + 1, true});
  }
  const int level = entries_.back().level + 1;
  for (const fs::path& sub : SubDirectories(chosen))
    entries_.push_back({sub.filename().string(), sub.string(), level, false});
  if (dirLabel) dirLabel->SetCaption(directory_);
  Notify(Change::Items);
}

}  // namespace plat
