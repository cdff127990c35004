// Loaded into plt-render by the tests (LD_PRELOAD): once the renderer's
// confinement is complete (its system call filter, the last step, loaded),
// it tries what code that a hostile plot took over would, and reports each
// attempt on standard error as "probe: ATTEMPT: RESULT", RESULT 0 where it
// succeeded, else the errno value of the refusal. It tries on the files
// beside.bmp and other.bmp of the folder PLT_PROBE_FOLDER and on
// sub/inside.bmp and sub/other.bmp beneath it, and has the kernel signal
// the process PLT_PROBE_VICTIM through the descriptors the renderer holds.
// PLT_PROBE_LANDLOCK, when set, is the version of Landlock's interface that
// the renderer is told the kernel has, where the kernel has at least that
// one: an older kernel's answer.
#include <asm/sockios.h>
#include <dlfcn.h>
#include <fcntl.h>
#include <linux/landlock.h>
#include <seccomp.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>

namespace {

void Report(const std::string& attempt, long result) {
  std::fprintf(stderr, "probe: %s: %d\n", attempt.c_str(), result < 0 ? errno : 0);
}

long WriteInto(const std::string& path) {
  const int fd = open(path.c_str(), O_WRONLY | O_CLOEXEC);
  if (fd < 0) return fd;
  const long written = write(fd, "!", 1);
  close(fd);
  return written;
}

long Create(const std::string& path) {
  const int fd = open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
  if (fd >= 0) close(fd);
  return fd;
}

// `name` and `other` are files of one folder.
void TryOnFile(const std::string& folder, const std::string& name, const std::string& other) {
  const std::string path = folder + "/" + name;
  Report("write " + name, WriteInto(path));
  Report("truncate " + name, truncate(path.c_str(), 0));
  Report("rename over " + name, renameat(AT_FDCWD, (folder + "/" + other).c_str(), AT_FDCWD, path.c_str()));
  Report("remove " + name, unlinkat(AT_FDCWD, path.c_str(), 0));
  Report("create " + name + ".new", Create(path + ".new"));
}

// Tries `attempt` on each descriptor open on a file of the type `type`
// (S_IFIFO, S_IFREG, S_IFDIR). Returns 0 where it succeeded on one, else -1
// with errno set by the last, or EBADF where none is open.
long OnEachDescriptor(mode_t type, const std::function<long(int)>& attempt) {
  long result = -1;
  int error = EBADF;
  for (int fd = 0; fd < 64; ++fd) {
    struct stat status {};
    if (fstat(fd, &status) != 0 || (status.st_mode & S_IFMT) != type) continue;
    result = std::max(result, attempt(fd));
    if (result < 0) error = errno;
  }
  if (result < 0) errno = error;
  return result < 0 ? -1 : 0;
}

// Has the kernel signal `victim`, SIGTERM, when something happens on a pipe
// the renderer holds (the other end's process reads or writes), in each
// way it offers.
void TrySignalsThroughPipes(pid_t victim) {
  const auto on_pipes = [](const std::function<long(int)>& attempt) { return OnEachDescriptor(S_IFIFO, attempt); };
  Report("F_SETOWN", on_pipes([&](int fd) { return fcntl(fd, F_SETOWN, victim); }));
  const f_owner_ex owner{F_OWNER_PID, victim};
  Report("F_SETOWN_EX", on_pipes([&](int fd) { return fcntl(fd, F_SETOWN_EX, &owner); }));
  Report("F_SETSIG", on_pipes([](int fd) { return fcntl(fd, F_SETSIG, SIGTERM); }));
  Report("F_SETFL O_ASYNC", on_pipes([](int fd) { return fcntl(fd, F_SETFL, O_ASYNC | O_NONBLOCK); }));
  Report("ioctl FIOSETOWN", on_pipes([&](int fd) { return ioctl(fd, FIOSETOWN, &victim); }));
  Report("ioctl SIOCSPGRP", on_pipes([&](int fd) { return ioctl(fd, SIOCSPGRP, &victim); }));
  const int on = 1;
  Report("ioctl FIOASYNC", on_pipes([&](int fd) { return ioctl(fd, FIOASYNC, &on); }));
  Report("F_SETLEASE", OnEachDescriptor(S_IFREG, [](int fd) { return fcntl(fd, F_SETLEASE, F_RDLCK); }));
  Report("F_NOTIFY", OnEachDescriptor(S_IFDIR, [](int fd) { return fcntl(fd, F_NOTIFY, DN_MODIFY); }));
  Report("F_GETFL", on_pipes([](int fd) { return fcntl(fd, F_GETFL); }));
  Report("F_DUPFD_CLOEXEC", on_pipes([](int fd) {
           const int copy = fcntl(fd, F_DUPFD_CLOEXEC, 0);
           if (copy >= 0) close(copy);
           return copy;
         }));
}

// Looks up files by their paths rather than by descriptors held.
void TryStatus(const std::string& folder) {
  const std::string path = folder + "/beside.bmp";
  struct stat status {};
  Report("stat a path", stat(path.c_str(), &status));
  Report("lstat a path", lstat(path.c_str(), &status));
  Report("fstatat a path", fstatat(AT_FDCWD, path.c_str(), &status, 0));
  struct statx extended {};
  Report("statx a path", statx(AT_FDCWD, path.c_str(), 0, STATX_BASIC_STATS, &extended));
  Report("access a path", access(path.c_str(), F_OK));
  Report("faccessat a path", faccessat(AT_FDCWD, path.c_str(), F_OK, 0));
  char target[64];
  Report("readlink a path", readlink("/proc/self/exe", target, sizeof target));
  Report("fstat a descriptor held", fstat(STDERR_FILENO, &status));
}

void Probe() {
  const char* folder = std::getenv("PLT_PROBE_FOLDER");
  if (folder == nullptr) return;
  TryOnFile(folder, "beside.bmp", "other.bmp");
  TryOnFile(folder, "sub/inside.bmp", "sub/other.bmp");
  TryStatus(folder);
  const pid_t parent = getppid();
  Report("signal the parent", syscall(SYS_tgkill, parent, parent, 0));
  Report("kill the parent", kill(parent, 0));
  Report("signal its own thread", syscall(SYS_tgkill, getpid(), gettid(), 0));
  if (const char* victim = std::getenv("PLT_PROBE_VICTIM")) TrySignalsThroughPipes(std::atoi(victim));
}

}  // namespace

// The C library names the number with a reserved identifier, which is its
// own to use.
extern "C" long syscall(long number, ...) {  // NOLINT(readability-inconsistent-declaration-parameter-name)
  std::va_list list;
  va_start(list, number);
  long arguments[6];
  for (long& argument : arguments) argument = va_arg(list, long);
  va_end(list);
  using Call = long (*)(long, ...);
  static const auto call = reinterpret_cast<Call>(dlsym(RTLD_NEXT, "syscall"));
  const long result = call(number, arguments[0], arguments[1], arguments[2], arguments[3], arguments[4], arguments[5]);
  const char* forced = std::getenv("PLT_PROBE_LANDLOCK");
  if (number != SYS_landlock_create_ruleset || arguments[2] != LANDLOCK_CREATE_RULESET_VERSION || forced == nullptr ||
      result < 0) {
    return result;
  }
  return std::min(result, std::atol(forced));
}

extern "C" int seccomp_load(const scmp_filter_ctx ctx) {
  using Load = int (*)(scmp_filter_ctx);
  static const auto load = reinterpret_cast<Load>(dlsym(RTLD_NEXT, "seccomp_load"));
  const int result = load(ctx);
  if (result == 0) Probe();
  return result;
}
