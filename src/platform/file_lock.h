// An exclusive lock on a file, held by this process while the lock object lives and dropped by
// the system when the process ends, however it ends: a program that was killed leaves nothing
// that blocks the next one. Only programs that ask for the lock are kept out; it does not stop
// a plain read or write.
//
// The lock is on the file itself, not on its name. A file replaced whole by a new one (written
// beside it and renamed over it) would leave the lock on the old file, so a replace carries
// every lock this process holds on the old file over to the new one (`LockCarry`). A new file
// is held from before it has a name (`OfOpenFile`), so no program ever finds it unheld while
// its maker lives.
#pragma once

#include <memory>
#include <string>
#include <vector>

namespace plat {

class FileLock {
 public:
  // The lock on the existing file that `path` names, or nullptr when another lock holds it (in
  // another program, or another FileLock of this one). A file that cannot be opened or locked,
  // or a name that is no regular file, raises IoError.
  static std::unique_ptr<FileLock> Take(const std::string& path);
  // The lock of the opening `fd` of a file this process has open, taken now or already
  // (LockOpenFile), kept on a descriptor of the lock's own; nullptr when another lock holds the
  // file. A file that cannot be locked at all raises IoError naming `path`.
  static std::unique_ptr<FileLock> OfOpenFile(int fd, const std::string& path);
  // Whether some lock holds the file that `path` names; false for a file that does not exist.
  static bool IsHeld(const std::string& path);

  ~FileLock();
  FileLock(const FileLock&) = delete;
  FileLock& operator=(const FileLock&) = delete;

  // Whether this lock holds the file that `path` names now.
  bool Holds(const std::string& path) const;

 private:
  friend class LockCarry;
  explicit FileLock(int fd);

  int fd_;
};

// A lock taken at once, or not, on a file this process has open; it lasts while any descriptor
// of that opening lives. `kFailed` is a file that cannot be locked at all, which must not pass
// for one another program holds.
enum class OpenFileLock { kTaken, kHeld, kFailed };
OpenFileLock LockOpenFile(int fd);

// Moves this process's locks from a file to the file that replaces it. Made before the rename
// with the replacement open as `replacement_fd`: every lock of this process on `target` now also
// holds the replacement, so no other program can take it in between. Commit() after the rename
// lets go of the old file; without it, the destructor lets go of the replacement instead.
class LockCarry {
 public:
  LockCarry(const std::string& target, int replacement_fd);
  ~LockCarry();
  LockCarry(const LockCarry&) = delete;
  LockCarry& operator=(const LockCarry&) = delete;

  void Commit();

 private:
  struct Carried {
    FileLock* lock;
    int new_fd;
  };
  void Release();

  std::vector<Carried> carried_;
  bool committed_ = false;
};

}  // namespace plat
