/*
 * Forks a child that opens its files, confines itself, tries a series of system calls and sends
 * the outcomes as one struct through a pipe, which the test process reads and compares with the
 * errno values expected. The fork is needed because confinement cannot be undone: applied in the
 * test process, it would bind whatever ran there afterwards.
 */
#include "confinement.h"

#include <fcntl.h>
#include <linux/landlock.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <string>

#include <gtest/gtest.h>

#include "process.h"
#include "temp_dir.h"

namespace plt {
namespace {

// What a confined process could do: for each attempt 0, or the errno of
// its failure.
struct Attempts {
  Confinement confinement;
  // -1 marks an attempt not made: it is neither 0 nor an errno value, so it fails either kind of
  // expectation.
  int read_open_file = -1;
  int write_open_file = -1;
  int create_in_folder = -1;
  int open_outside = -1;
  int stat_outside = -1;
  int stat_open_file = -1;
  int owner_of_pipe = -1;
  int flags_of_pipe = -1;
  int socket = -1;
  int execute = -1;
  int signal_other_process = -1;
  int signal_own_thread = -1;
};

// To be called right after the system call, before another can change errno. A success gives 0
// whatever errno still holds: a descriptor of 5 becomes 0.
int ErrorOf(long result) { return result >= 0 ? 0 : errno; }

int OpenAndClose(int folder, const char* name, int flags) {
  const int fd = openat(folder, name, flags | O_CLOEXEC, 0644);
  // Taken before close, which may change errno.
  const int error = ErrorOf(fd);
  if (fd >= 0) close(fd);
  return error;
}

// Confines a child process as the renderer confines itself, with a file to read and one to write open, and lets it try
// what an attacker's code would.
Attempts TryConfined(const std::filesystem::path& folder, const std::filesystem::path& outside) {
  int results[2];
  if (pipe(results) != 0) return {};
  const pid_t child = fork();
  if (child == 0) {
    // These three are opened before Confine, since no open succeeds after it; folder_fd lets a
    // later attempt name a file relative to a folder already held.
    const int open_file = open((outside / "secret").c_str(), O_RDONLY | O_CLOEXEC);
    const int output = open((folder / "output").c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0644);
    const int folder_fd = open(folder.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC);
    Attempts attempts;
    // _exit skips the exit handlers and destructors the child inherited from the test process. The
    // struct holds only ints and bools, so its bytes can cross the pipe as they are.
    const auto report = [&] { _exit(write(results[1], &attempts, sizeof attempts) == sizeof attempts ? 0 : 1); };
    attempts.confinement = Confine();
    if (!attempts.confinement.seccomp) report();  // nothing to try: an unconfined execv would succeed
    char byte = 0;
    attempts.read_open_file = ErrorOf(pread(open_file, &byte, 1, 0));
    attempts.write_open_file = ErrorOf(write(output, "x", 1));
    attempts.create_in_folder = OpenAndClose(folder_fd, "new", O_WRONLY | O_CREAT | O_EXCL);
    attempts.open_outside = OpenAndClose(AT_FDCWD, (outside / "secret").c_str(), O_RDONLY);
    struct stat status {};
    attempts.stat_outside = ErrorOf(stat((outside / "secret").c_str(), &status));
    attempts.stat_open_file = ErrorOf(fstat(open_file, &status));
    attempts.owner_of_pipe = ErrorOf(fcntl(results[1], F_SETOWN, getppid()));
    attempts.flags_of_pipe = ErrorOf(fcntl(results[1], F_GETFL));
    attempts.socket = ErrorOf(socket(AF_INET, SOCK_STREAM, 0));
    const pid_t parent = getppid();
    attempts.signal_other_process = ErrorOf(syscall(SYS_tgkill, parent, parent, 0));
    attempts.signal_own_thread = ErrorOf(syscall(SYS_tgkill, getpid(), gettid(), 0));
    char* const arguments[] = {const_cast<char*>("/bin/true"), nullptr};
    execv(arguments[0], arguments);
    // execv returns only when it fails, so errno is its result without a check.
    attempts.execute = errno;
    report();
  }
  // A pipe reports its end only once every write end is closed: with this one open, the read below
  // would wait forever if the child ended without writing.
  close(results[1]);
  Attempts attempts;
  const bool complete = read(results[0], &attempts, sizeof attempts) == sizeof attempts;
  close(results[0]);
  int status = 0;
  waitpid(child, &status, 0);
  EXPECT_TRUE(complete && WIFEXITED(status) && WEXITSTATUS(status) == 0) << "status " << status;
  return attempts;
}

// The version of Landlock's interface that this kernel offers; 0 for none.
long LandlockVersion() {
  const long version = syscall(SYS_landlock_create_ruleset, nullptr, 0, LANDLOCK_CREATE_RULESET_VERSION);
  return version < 0 ? 0 : version;
}

TEST(ConfinementTest, LeavesOnlyTheFilesOpenBefore) {
  testing::TempDir dir;
  const std::filesystem::path folder = dir.path() / "out";
  std::filesystem::create_directory(folder);
  dir.Write("secret", "x");
  const Attempts attempts = TryConfined(folder, dir.path());
  if (!attempts.confinement.seccomp) GTEST_SKIP() << "this build or kernel confines nothing";
  EXPECT_EQ(attempts.read_open_file, 0);
  EXPECT_EQ(attempts.write_open_file, 0);
  // EPERM shows that the system call filter answered, before Landlock was asked, whose own refusal
  // would be EACCES.
  EXPECT_EQ(attempts.create_in_folder, EPERM);
  EXPECT_EQ(attempts.open_outside, EPERM);
  EXPECT_EQ(attempts.stat_outside, EPERM);
  EXPECT_EQ(attempts.stat_open_file, 0);
  EXPECT_EQ(attempts.owner_of_pipe, EPERM);
  EXPECT_EQ(attempts.flags_of_pipe, 0);
  EXPECT_EQ(attempts.socket, EPERM);
  EXPECT_EQ(attempts.execute, EPERM);
  EXPECT_EQ(attempts.signal_other_process, EPERM);
  EXPECT_EQ(attempts.signal_own_thread, 0);
  EXPECT_FALSE(std::filesystem::exists(folder / "new"));
  EXPECT_EQ(testing::ReadFile(folder / "output"), "x");
  // Landlock, and its scopes of signals and abstract sockets, wherever the
  // kernel has them.
  EXPECT_EQ(attempts.confinement.landlock, LandlockVersion() >= 1);
  // A kernel of version 4, for example, must give landlock true and scoped false.
  EXPECT_EQ(attempts.confinement.scoped, LandlockVersion() >= 6);
}

}  // namespace
}  // namespace plt
