#include "app/heap_tuning.h"

#include <malloc.h>
#include <sys/mman.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>

namespace app {

namespace {

constexpr std::uintptr_t kHugePage = 2 * 1024 * 1024;

std::uintptr_t HeapEnd() { return reinterpret_cast<std::uintptr_t>(::sbrk(0)); }

// Held here, the block is never counted as leaked, nor its allocation left out by the compiler.
void* volatile heapHead = nullptr;

// The heap grows by a large reserve at once, and the reserve is backed by huge pages where the
// system has them: one fault per 2 MB instead of one per 4 kB page, each costly on a virtual
// machine, and start-up alone touches megabytes of fresh heap.
void GrowInHugePages() {
  if (heapHead) return;
  constexpr int kReserve = 64 * 1024 * 1024;
  ::mallopt(M_TOP_PAD, kReserve);
  // The rest of the heap below the next huge-page boundary is taken by one block that is
  // never used, so that what is handed out from now on lies in the huge pages above it. The
  // block's pages are never touched and cost no memory.
  const std::uintptr_t end = HeapEnd();
  const std::uintptr_t boundary = (end | (kHugePage - 1)) + 1;
  const std::uintptr_t top = end - mallinfo2().keepcost;
  heapHead = std::malloc(boundary - top);
  const std::uintptr_t grown = HeapEnd() & ~(kHugePage - 1);
  if (grown > boundary)
    ::madvise(reinterpret_cast<void*>(boundary), grown - boundary, MADV_HUGEPAGE);
}

}  // namespace

void KeepFreedMemory() {
  // Blocks up to the library's largest threshold come from the heap, not from a mapping of
  // their own that is unmapped when freed; and the heap's top is never trimmed back.
  constexpr int kMmapThreshold = 32 * 1024 * 1024;
  constexpr int kTrimThreshold = 1024 * 1024 * 1024;
  ::mallopt(M_MMAP_THRESHOLD, kMmapThreshold);
  ::mallopt(M_TRIM_THRESHOLD, kTrimThreshold);
  // Threads that build a view take from the same heap, in its huge pages, instead of heaps of
  // their own faulted in page by page on first use; they allocate seldom enough to share it.
  ::mallopt(M_ARENA_MAX, 1);
  GrowInHugePages();
}

}  // namespace app
