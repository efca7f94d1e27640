#include "app/heap_tuning.h"

#include <malloc.h>

namespace app {

void KeepFreedMemory() {
  // Blocks up to the library's largest threshold come from the heap, not from a mapping of
  // their own that is unmapped when freed; and the heap's top is never trimmed back.
  constexpr int kMmapThreshold = 32 * 1024 * 1024;
  constexpr int kTrimThreshold = 1024 * 1024 * 1024;
  ::mallopt(M_MMAP_THRESHOLD, kMmapThreshold);
  ::mallopt(M_TRIM_THRESHOLD, kTrimThreshold);
}

}  // namespace app
