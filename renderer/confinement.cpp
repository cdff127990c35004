#include "confinement.h"

#include <fcntl.h>
#include <linux/landlock.h>
#include <sched.h>
#include <seccomp.h>
#include <sys/mman.h>
#include <sys/prctl.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <cerrno>
#include <cstddef>
#include <cstdint>
#include <memory>

#include "descriptor.h"
#include "sanitizer_build.h"

// Landlock's interface of versions 3 to 6, which older headers (Linux 6.1's)
// lack, by the values of the kernel's interface; each is used only where the
// kernel reports a version that has it.
#ifndef LANDLOCK_ACCESS_FS_TRUNCATE
#define LANDLOCK_ACCESS_FS_TRUNCATE (1ULL << 14)  // version 3
#endif
#ifndef LANDLOCK_ACCESS_NET_BIND_TCP
#define LANDLOCK_ACCESS_NET_BIND_TCP (1ULL << 0)  // version 4
#define LANDLOCK_ACCESS_NET_CONNECT_TCP (1ULL << 1)
#endif
#ifndef LANDLOCK_ACCESS_FS_IOCTL_DEV
#define LANDLOCK_ACCESS_FS_IOCTL_DEV (1ULL << 15)  // version 5
#endif
#ifndef LANDLOCK_SCOPE_ABSTRACT_UNIX_SOCKET
#define LANDLOCK_SCOPE_ABSTRACT_UNIX_SOCKET (1ULL << 0)  // version 6
#define LANDLOCK_SCOPE_SIGNAL (1ULL << 1)
#endif

namespace plt {
namespace {

// The ruleset's attributes as the kernel reads them from version 6 on; an
// older kernel reads the part it knows, whose size is passed with it.
struct RulesetAttributes {
  std::uint64_t handled_access_fs = 0;
  std::uint64_t handled_access_net = 0;  // version 4
  std::uint64_t scoped = 0;              // version 6
};

// Every right on files that Landlock of `version` can take away.
std::uint64_t FileRightsOf(long version) {
  std::uint64_t rights = (LANDLOCK_ACCESS_FS_MAKE_SYM << 1) - 1;
  if (version >= 2) rights |= LANDLOCK_ACCESS_FS_REFER;
  if (version >= 3) rights |= LANDLOCK_ACCESS_FS_TRUNCATE;
  if (version >= 5) rights |= LANDLOCK_ACCESS_FS_IOCTL_DEV;
  return rights;
}

// Takes away every right on files (and on TCP ports, from version 4) with
// no rule that gives any back, and from version 6 scopes signals and
// abstract sockets to the process. Notes in `confinement` whether the
// rights, and whether the scopes, were applied.
void RestrictWithLandlock(Confinement& confinement) {
  const long version = syscall(SYS_landlock_create_ruleset, nullptr, 0, LANDLOCK_CREATE_RULESET_VERSION);
  if (version < 1) return;
  RulesetAttributes ruleset;
  ruleset.handled_access_fs = FileRightsOf(version);
  std::size_t size = offsetof(RulesetAttributes, handled_access_net);
  if (version >= 4) {
    ruleset.handled_access_net = LANDLOCK_ACCESS_NET_BIND_TCP | LANDLOCK_ACCESS_NET_CONNECT_TCP;
    size = offsetof(RulesetAttributes, scoped);
  }
  const bool scoped = version >= 6;
  if (scoped) {
    ruleset.scoped = LANDLOCK_SCOPE_ABSTRACT_UNIX_SOCKET | LANDLOCK_SCOPE_SIGNAL;
    size = sizeof ruleset;
  }
  const Descriptor rules(static_cast<int>(syscall(SYS_landlock_create_ruleset, &ruleset, size, 0)));
  if (rules.get() < 0 || syscall(SYS_landlock_restrict_self, rules.get(), 0) != 0) return;
  confinement.landlock = true;
  confinement.scoped = scoped;
}

struct FilterDeleter {
  void operator()(scmp_filter_ctx filter) const { seccomp_release(filter); }
};

// The commands of fcntl that only read or copy this process's own
// descriptors. Those that set a descriptor's owner, its signal or its
// asynchronous flag (F_SETOWN, F_SETSIG, F_SETFL with O_ASYNC), or ask for
// a lease or a folder's notices, would have the kernel signal a process of
// the code's choosing, past Landlock on kernels without its signal scope.
constexpr int kDescriptorCommands[] = {F_GETFD, F_SETFD, F_GETFL, F_DUPFD_CLOEXEC};

// The system calls of drawing: reading the open input, writing the open
// output and the messages, the status of open descriptors, memory, threads
// and their ends, and waiting for the process started before. Memory is
// never made executable, only threads are started, no processes, and a
// signal goes only to a thread of this process. No file's status is looked
// up by its path (but see newfstatat below), no ioctl is made, and no
// descriptor is given an owner to signal.
bool RestrictSystemCalls() {
  const std::unique_ptr<void, FilterDeleter> filter(seccomp_init(SCMP_ACT_ERRNO(EPERM)));
  if (!filter) return false;
  int error = 0;
  const auto allow = [&](int call) { error |= seccomp_rule_add(filter.get(), SCMP_ACT_ALLOW, call, 0); };
  for (const int call : {SCMP_SYS(read),
                         SCMP_SYS(pread64),
                         SCMP_SYS(write),
                         SCMP_SYS(writev),
                         SCMP_SYS(lseek),
                         SCMP_SYS(fstat),
                         SCMP_SYS(close),
                         SCMP_SYS(brk),
                         SCMP_SYS(munmap),
                         SCMP_SYS(mremap),
                         SCMP_SYS(madvise),
                         SCMP_SYS(futex),
                         SCMP_SYS(set_robust_list),
                         SCMP_SYS(rseq),
                         SCMP_SYS(rt_sigprocmask),
                         SCMP_SYS(rt_sigaction),
                         SCMP_SYS(rt_sigreturn),
                         SCMP_SYS(sched_yield),
                         SCMP_SYS(gettid),
                         SCMP_SYS(getpid),
                         SCMP_SYS(wait4),
                         SCMP_SYS(exit),
                         SCMP_SYS(exit_group)}) {
    allow(call);
  }
  for (const int command : kDescriptorCommands) {
    error |= seccomp_rule_add(filter.get(), SCMP_ACT_ALLOW, SCMP_SYS(fcntl), 1,
                              SCMP_A1(SCMP_CMP_EQ, static_cast<scmp_datum_t>(command), 0));
  }
  // The C library's fstat: the status of the descriptor itself, asked for
  // with an empty path and AT_EMPTY_PATH. The path lies in memory, out of
  // the filter's sight: a call that passes the flag with a path that is not
  // empty still looks that path up.
  error |= seccomp_rule_add(filter.get(), SCMP_ACT_ALLOW, SCMP_SYS(newfstatat), 1,
                            SCMP_A3(SCMP_CMP_MASKED_EQ, AT_EMPTY_PATH, AT_EMPTY_PATH));
  for (const int call : {SCMP_SYS(mmap), SCMP_SYS(mprotect)}) {
    error |= seccomp_rule_add(filter.get(), SCMP_ACT_ALLOW, call, 1, SCMP_A2(SCMP_CMP_MASKED_EQ, PROT_EXEC, 0));
  }
  // The thread group, the first argument, is this process (the second
  // datum is unused by an equality test).
  error |= seccomp_rule_add(filter.get(), SCMP_ACT_ALLOW, SCMP_SYS(tgkill), 1,
                            SCMP_A0(SCMP_CMP_EQ, static_cast<scmp_datum_t>(getpid()), 0));
  error |= seccomp_rule_add(filter.get(), SCMP_ACT_ALLOW, SCMP_SYS(clone), 1,
                            SCMP_A0(SCMP_CMP_MASKED_EQ, CLONE_THREAD, CLONE_THREAD));
  // Its arguments lie in memory, out of the filter's sight: the C library
  // then starts threads with clone.
  error |= seccomp_rule_add(filter.get(), SCMP_ACT_ERRNO(ENOSYS), SCMP_SYS(clone3), 0);
  return error == 0 && seccomp_load(filter.get()) == 0;
}

}  // namespace

Confinement Confine() {
  if (kWithAddressSanitizer) return Confinement{};
  // Both mechanisms need it; it also keeps any program that might still be
  // started from gaining privileges.
  if (prctl(PR_SET_NO_NEW_PRIVS, 1, 0, 0, 0) != 0) return Confinement{};
  Confinement confinement;
  RestrictWithLandlock(confinement);
  // Last: the filter refuses the calls that set up Landlock.
  confinement.seccomp = RestrictSystemCalls();
  return confinement;
}

}  // namespace plt
