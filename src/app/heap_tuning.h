// How the C library's heap treats the memory the program takes and frees, set once at start-up.
#pragma once

namespace app {

// Freed memory stays with the process for the next use instead of going back to the system:
// the system hands memory out page by page, each page faulted in and cleared on first touch,
// and a report or a summary page of a large project frees and takes again tens of megabytes.
// And the heap takes its memory from the system in huge pages where it can, so that start-up,
// which fills megabytes of fresh heap with its windows, meets one fault per 2 MB. Every thread
// uses that one heap.
void KeepFreedMemory();

}  // namespace app
