#include "confinement.h"

#include <linux/landlock.h>
#include <sched.h>
#include <seccomp.h>
#include <sys/mman.h>
#include <sys/prctl.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <memory>

#include "sanitizer_build.h"

namespace plt {
namespace {

// The rights on files that Landlock can take away, by the version of its
// interface (1, 2, 3 and on).
constexpr std::uint64_t kLandlockTruncate = std::uint64_t{1} << 14;
constexpr std::uint64_t kFileRightsOfVersion1 = (LANDLOCK_ACCESS_FS_MAKE_SYM << 1) - 1;
constexpr std::uint64_t kFileRightsOfVersion2 = kFileRightsOfVersion1 | LANDLOCK_ACCESS_FS_REFER;
constexpr std::uint64_t kFileRightsOfVersion3 = kFileRightsOfVersion2 | kLandlockTruncate;

// What the output folder allows: making a file, writing it, and renaming it
// over, or removing, another.
constexpr std::uint64_t kOutputRights =
    LANDLOCK_ACCESS_FS_MAKE_REG | LANDLOCK_ACCESS_FS_WRITE_FILE | LANDLOCK_ACCESS_FS_REMOVE_FILE;

class Descriptor {
 public:
  explicit Descriptor(long fd) : fd_(static_cast<int>(fd)) {}
  ~Descriptor() {
    if (fd_ >= 0) close(fd_);
  }
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;
  int get() const { return fd_; }

 private:
  int fd_;
};

bool RestrictFiles(int output_folder) {
  const long version = syscall(SYS_landlock_create_ruleset, nullptr, 0, LANDLOCK_CREATE_RULESET_VERSION);
  if (version < 1) return false;
  landlock_ruleset_attr ruleset{};
  ruleset.handled_access_fs = version == 1   ? kFileRightsOfVersion1
                              : version == 2 ? kFileRightsOfVersion2
                                             : kFileRightsOfVersion3;
  const Descriptor rules(syscall(SYS_landlock_create_ruleset, &ruleset, sizeof ruleset, 0));
  if (rules.get() < 0) return false;
  if (output_folder >= 0) {
    landlock_path_beneath_attr folder{};
    folder.allowed_access = kOutputRights;
    folder.parent_fd = output_folder;
    if (syscall(SYS_landlock_add_rule, rules.get(), LANDLOCK_RULE_PATH_BENEATH, &folder, 0) != 0) return false;
  }
  return syscall(SYS_landlock_restrict_self, rules.get(), 0) == 0;
}

struct FilterDeleter {
  void operator()(scmp_filter_ctx filter) const { seccomp_release(filter); }
};

// The system calls of a render: reading the open input, writing the output
// and the messages, memory, threads and their ends. Memory is never made
// executable, and only threads are started, no processes.
bool RestrictSystemCalls() {
  const std::unique_ptr<void, FilterDeleter> filter(seccomp_init(SCMP_ACT_ERRNO(EPERM)));
  if (!filter) return false;
  int error = 0;
  const auto allow = [&](int call) { error |= seccomp_rule_add(filter.get(), SCMP_ACT_ALLOW, call, 0); };
  for (const int call :
       {SCMP_SYS(read),           SCMP_SYS(pread64),      SCMP_SYS(write),           SCMP_SYS(writev),
        SCMP_SYS(lseek),          SCMP_SYS(fstat),        SCMP_SYS(newfstatat),      SCMP_SYS(openat),
        SCMP_SYS(close),          SCMP_SYS(fcntl),        SCMP_SYS(renameat),        SCMP_SYS(unlinkat),
        SCMP_SYS(getrandom),      SCMP_SYS(brk),          SCMP_SYS(munmap),          SCMP_SYS(mremap),
        SCMP_SYS(madvise),        SCMP_SYS(futex),        SCMP_SYS(set_robust_list), SCMP_SYS(rseq),
        SCMP_SYS(rt_sigprocmask), SCMP_SYS(rt_sigaction), SCMP_SYS(rt_sigreturn),    SCMP_SYS(sched_yield),
        SCMP_SYS(gettid),         SCMP_SYS(getpid),       SCMP_SYS(tgkill),          SCMP_SYS(exit),
        SCMP_SYS(exit_group)}) {
    allow(call);
  }
  for (const int call : {SCMP_SYS(mmap), SCMP_SYS(mprotect)}) {
    error |= seccomp_rule_add(filter.get(), SCMP_ACT_ALLOW, call, 1, SCMP_A2(SCMP_CMP_MASKED_EQ, PROT_EXEC, 0));
  }
  error |= seccomp_rule_add(filter.get(), SCMP_ACT_ALLOW, SCMP_SYS(clone), 1,
                            SCMP_A0(SCMP_CMP_MASKED_EQ, CLONE_THREAD, CLONE_THREAD));
  // Its arguments lie in memory, out of the filter's sight: the C library
  // then starts threads with clone.
  error |= seccomp_rule_add(filter.get(), SCMP_ACT_ERRNO(ENOSYS), SCMP_SYS(clone3), 0);
  return error == 0 && seccomp_load(filter.get()) == 0;
}

}  // namespace

Confinement ConfineTo(int output_folder) {
  if (kWithAddressSanitizer) return Confinement{};
  // Both mechanisms need it; it also keeps any program that might still be
  // started from gaining privileges.
  if (prctl(PR_SET_NO_NEW_PRIVS, 1, 0, 0, 0) != 0) return Confinement{};
  Confinement confinement;
  confinement.landlock = RestrictFiles(output_folder);
  confinement.seccomp = RestrictSystemCalls();
  return confinement;
}

}  // namespace plt
