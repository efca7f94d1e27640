// How the C library's heap treats the memory the program frees, set once at start-up.
#pragma once

namespace app {

// Freed memory stays with the process for the next use instead of going back to the system:
// the system hands memory out page by page, each page faulted in and cleared on first touch,
// and a report or a summary page of a large project frees and takes again tens of megabytes.
void KeepFreedMemory();

}  // namespace app
