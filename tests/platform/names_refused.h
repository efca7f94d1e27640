// A file system that gives a file no second name (link), and one that has no rename that keeps
// what has the name either (RENAME_NOREPLACE), as some network shares and FUSE file systems
// are: played by the kernel for the calling process alone, from then on and for good, so for a
// child process only.
#pragma once

#include <linux/filter.h>
#include <linux/seccomp.h>
#include <sys/prctl.h>
#include <sys/syscall.h>

#include <cerrno>
#include <cstddef>
#include <vector>

namespace names_refused {

enum class Refused { kNothing, kSecondNames, kSecondNamesAndKeepingRenames };

// False when the kernel does not take the refusal.
inline bool Refuse(Refused refused) {
  if (refused == Refused::kNothing) return true;
  constexpr unsigned kNumber = offsetof(struct seccomp_data, nr);
  // The low half of the rename's flags.
  constexpr unsigned kFlags = offsetof(struct seccomp_data, args) + 4 * sizeof(__u64) +
                              (__BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__ ? 0 : 4);
  std::vector<sock_filter> filter{
      BPF_STMT(BPF_LD | BPF_W | BPF_ABS, kNumber),
      BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, SYS_linkat, 0, 1),
      BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ERRNO | EPERM),
  };
  if (refused == Refused::kSecondNamesAndKeepingRenames) {
    // A plain rename, flags 0, still goes through.
    filter.insert(filter.end(), {
                                    BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, SYS_renameat2, 0, 3),
                                    BPF_STMT(BPF_LD | BPF_W | BPF_ABS, kFlags),
                                    BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, 0, 1, 0),
                                    BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ERRNO | EINVAL),
                                });
  }
  filter.push_back(BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW));
  const sock_fprog program{static_cast<unsigned short>(filter.size()), filter.data()};
  return ::prctl(PR_SET_NO_NEW_PRIVS, 1, 0, 0, 0) == 0 &&
         ::prctl(PR_SET_SECCOMP, SECCOMP_MODE_FILTER, &program) == 0;
}

}  // namespace names_refused
