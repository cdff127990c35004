// Loaded into plt-render by the tests (LD_PRELOAD): once the renderer's
// confinement is complete (its system call filter, the last step, loaded),
// it tries what code that a hostile plot took over would, and reports each
// attempt on standard error as "probe: ATTEMPT: RESULT", RESULT 0 where it
// succeeded, else the errno value of the refusal. It tries on the files
// beside.bmp and other.bmp of the folder PLT_PROBE_FOLDER and on
// sub/inside.bmp and sub/other.bmp beneath it.
#include <dlfcn.h>
#include <fcntl.h>
#include <seccomp.h>
#include <signal.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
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

void Probe() {
  const char* folder = std::getenv("PLT_PROBE_FOLDER");
  if (folder == nullptr) return;
  TryOnFile(folder, "beside.bmp", "other.bmp");
  TryOnFile(folder, "sub/inside.bmp", "sub/other.bmp");
  const pid_t parent = getppid();
  Report("signal the parent", syscall(SYS_tgkill, parent, parent, 0));
  Report("kill the parent", kill(parent, 0));
  Report("signal its own thread", syscall(SYS_tgkill, getpid(), gettid(), 0));
}

}  // namespace

extern "C" int seccomp_load(const scmp_filter_ctx ctx) {
  using Load = int (*)(scmp_filter_ctx);
  static const auto load = reinterpret_cast<Load>(dlsym(RTLD_NEXT, "seccomp_load"));
  const int result = load(ctx);
  if (result == 0) Probe();
  return result;
}
