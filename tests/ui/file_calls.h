// The calls by which the program changes what the file system holds, interrupted as a test
// asks: the program killed just before any one of them, as a power cut or `kill -9` finds it,
// and a flush to disk that fails, as a full or failing disk refuses it. The calls counted are
// those the program makes itself: opening a file to create or empty it, writing, flushing,
// truncating, linking, renaming and removing; an unnamed new file is no change until linked.
#pragma once

#include <cstdint>
#include <functional>

namespace file_calls {

// Runs `work` in a child process that is killed just before its `n`-th change (n >= 1). True
// when it was killed there; false when `work` made fewer changes, and the child then ended
// right after it without closing or saving anything, as a kill at that moment leaves it.
bool KilledBeforeChange(int n, const std::function<void()>& work);

// While it lives, a flush to disk of a regular file whose size in bytes `fails` accepts fails
// as a failing disk makes it fail.
class FailingFlush {
 public:
  explicit FailingFlush(std::function<bool(std::int64_t size)> fails);
  ~FailingFlush();
  FailingFlush(const FailingFlush&) = delete;
  FailingFlush& operator=(const FailingFlush&) = delete;
};

}  // namespace file_calls
