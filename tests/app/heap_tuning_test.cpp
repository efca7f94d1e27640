// Memory the program takes after its start-up tuning comes in huge pages where the system
// offers them, on every thread.
#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "app/heap_tuning.h"

namespace {

bool SystemOffersHugePages() {
  std::ifstream in("/sys/kernel/mm/transparent_hugepage/enabled");
  std::string modes;
  std::getline(in, modes);
  return !modes.empty() && modes.find("[never]") == std::string::npos;
}

// Whether the mapping that holds `address` may be backed by huge pages.
bool InHugePageMapping(const void* address) {
  const auto at = reinterpret_cast<std::uintptr_t>(address);
  std::ifstream maps("/proc/self/smaps");
  bool inside = false;
  for (std::string line; std::getline(maps, line);) {
    std::uintptr_t from = 0;
    std::uintptr_t to = 0;
    char dash = 0;
    std::istringstream range(line);
    if (range >> std::hex >> from >> dash >> to && dash == '-') inside = from <= at && at < to;
    else if (inside && line.rfind("THPeligible:", 0) == 0)
      return line.find('1') != std::string::npos;
  }
  return false;
}

TEST(HeapTuning, MemoryTakenAfterStartUpLiesInHugePages) {
#ifdef __SANITIZE_ADDRESS__
  GTEST_SKIP() << "the address sanitizer hands out memory of its own, not the C library's heap";
#endif
  if (!SystemOffersHugePages()) GTEST_SKIP() << "no huge pages on this system";
  app::KeepFreedMemory();
  // Called again, as a second program object in one process would: nothing changes.
  app::KeepFreedMemory();
  // Blocks larger than any the test program freed before, so they come from fresh heap.
  for (const std::size_t size : {std::size_t{256} << 10, std::size_t{3} << 20}) {
    std::vector<char> block(size, 1);
    EXPECT_TRUE(InHugePageMapping(block.data())) << size;
  }
}

TEST(HeapTuning, AThreadTakesFromTheSameHugePages) {
#ifdef __SANITIZE_ADDRESS__
  GTEST_SKIP() << "the address sanitizer hands out memory of its own, not the C library's heap";
#endif
  if (!SystemOffersHugePages()) GTEST_SKIP() << "no huge pages on this system";
  app::KeepFreedMemory();
  bool huge = false;
  std::thread([&huge] {
    const std::vector<char> block(std::size_t{256} << 10, 1);
    huge = InHugePageMapping(block.data());
  }).join();
  EXPECT_TRUE(huge);
}

}  // namespace
