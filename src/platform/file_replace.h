// A file replaced as a whole: the complete new content is written beside the target, flushed
// to disk and renamed over it, so whatever happens in between (a failure, a killed program, a
// power cut after the flush) the target is either the file before or the file after, never a
// mix. The replacement keeps the target's permission bits; a target that is a symbolic link is
// written where the link points, and the link stays. Locks this process holds on the target
// move to the new file (`LockCarry`). A file made under a name that nothing has yet gets the
// name only when it is complete and held (`CommitNew`), so the name never shows a part of it.
//
// The new content lives in a file without a name until it is complete, so a killed write leaves
// nothing behind. Where the file system has no such files, it is a hidden file beside the
// target, `.kalorvik-<16 hexadecimal digits>.tmp`, which only its writer may read until it
// takes the target's place; such a name is also used for the instant between giving the
// complete file a name and the rename. Each writer's name is its own and its writer holds a
// lock on it from before it is named until it is gone, so no writer takes or removes another's:
// what a killed writer left is held by no one, and `RemoveLeftover` removes it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <string>

#include "platform/file_lock.h"

namespace plat {

class FileReplace {
 public:
  enum class Staging {
    kUnnamed,  // a file without a name, or a named one where the file system has none
    kNamed,    // always the named file
  };

  // Starts the new content of `target`, empty. Every failure raises IoError; until Commit() or
  // CommitNew() the target is untouched, and a replace dropped without either leaves no file
  // behind.
  explicit FileReplace(const std::string& target, Staging staging = Staging::kUnnamed);
  ~FileReplace();
  FileReplace(const FileReplace&) = delete;
  FileReplace& operator=(const FileReplace&) = delete;

  // Appends `bytes` to the new content.
  void Append(std::span<const std::uint8_t> bytes);
  // The new content, complete, reaches the disk with the target's owner and group, so that a
  // change of several files can have all of them ready before any takes its place. Commit() and
  // CommitNew() do it when it has not been done.
  void Flush();
  // The new content takes the target's place, and the target's permission bits with it (a new
  // file's where there is no target); only then has anything changed. A failure leaves the
  // target as it was.
  void Commit();
  // The new content gets the target's name only where nothing has that name yet, never in
  // place of a file, with the permission bits of a new file. It is held from before it has the
  // name: the lock on it, or nullptr when something has the name by then, which stays as it
  // was. Of two writers onto one new name exactly one gets it. Where the file system gives a
  // file neither a second name nor a name that nothing has, the name is first claimed by an
  // empty file held here and the content renamed over it, so a kill in between leaves that
  // empty file. A failure leaves no new file.
  std::unique_ptr<FileLock> CommitNew();

  // The path the content goes to: the target, or the file a link named as the target points at.
  const std::string& Destination() const { return destination_; }

  // Removes what killed replaces left where the content of `target` goes: every hidden file of
  // a replace in that directory that no live writer holds, whichever file it was meant for. Only
  // names of exactly the hidden form count, so a user's own file that merely looks alike stays.
  // One a live writer holds stays, and so does one this user may not remove; never fails.
  static void RemoveLeftover(const std::string& target);

 private:
  void Discard() noexcept;
  // The permission bits the content has as the target: the target's when `replacing` one that
  // is there, else a new file's.
  void TakeMode(bool replacing);
  // The complete content under the destination's name unless something has it (false).
  bool PlaceNew();
  bool ClaimAndPlace(const std::string& name);
  [[noreturn]] void Fail(const char* what) const;

  std::string target_;
  std::string destination_;
  std::string directory_;
  std::string staging_name_;  // this writer's hidden name beside the destination, once it has one
  int fd_ = -1;
  int dir_fd_ = -1;
  bool named_ = false;  // the staging file has its name (named staging, or linked in)
  bool flushed_ = false;
  std::int64_t size_ = 0;
};

}  // namespace plat
