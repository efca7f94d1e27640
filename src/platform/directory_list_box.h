// The directory list: the chosen directory shown as the path down to it from its root, with
// the directories inside it below, a tree the user walks by choosing an entry. The model
// reads the disk itself, when a directory is chosen and when asked to read again; a
// directory that cannot be read shows nothing inside it, and hidden (dot) directories are
// left out. Setting the directory from code runs OnChange when it differs, as the user's
// choice does.
#pragma once

#include <string>
#include <vector>

#include "platform/control.h"

namespace plat {

class Label;

class DirectoryListBox : public Control {
 public:
  struct Entry {
    std::string name;  // the root's name is its path
    std::string path;
    int level = 0;      // 0 for the root, one more a step further down
    bool open = false;  // the chosen directory or one on the path down to it
  };

  using Control::Control;
  bool CanFocus() const override { return true; }

  // Absolute, without a trailing separator but for a root; empty until one is set.
  const std::string& Directory() const { return directory_; }
  // Made absolute and normal; a directory that does not exist gives way to the nearest one
  // above it that does, so the list always shows a real directory.
  void SetDirectory(const std::string& path);
  // Reads the disk again, for directories made or removed meanwhile; a chosen directory that
  // is gone gives way as above.
  void Update();

  const std::vector<Entry>& Entries() const { return entries_; }
  // The entry of the chosen directory: the last open one; -1 when none is set.
  int ChosenIndex() const;

  // Shows the chosen directory, as the list's path label.
  Label* dirLabel = nullptr;

  Handler OnChange;

  // The user chooses entry `index`.
  void UserChoose(int index);

 private:
  // Moves to `path` (normal and existing) and reads it; true when the directory changed.
  bool Move(const std::string& path);
  void Read();

  std::string directory_;
  std::vector<Entry> entries_;
};

}  // namespace plat
