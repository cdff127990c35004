#include "confinement.h"

#include <fcntl.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <string>

#include <gtest/gtest.h>

#include "temp_dir.h"

namespace plt {
namespace {

// What a confined process could do: for each attempt 0, or the errno of
// its failure.
struct Attempts {
  Confinement confinement;
  int read_open_file = -1;
  int create_in_folder = -1;
  int open_outside = -1;
  int create_outside = -1;
  int socket = -1;
  int execute = -1;
};

int ErrorOf(long result) { return result >= 0 ? 0 : errno; }

int OpenAndClose(int folder, const char* name, int flags) {
  const int fd = openat(folder, name, flags | O_CLOEXEC, 0644);
  const int error = ErrorOf(fd);
  if (fd >= 0) close(fd);
  return error;
}

// Confines a child process to `folder` as the renderer confines itself and
// lets it try what an attacker's code would.
Attempts TryConfined(const std::filesystem::path& folder, const std::filesystem::path& outside) {
  int results[2];
  if (pipe(results) != 0) return {};
  const pid_t child = fork();
  if (child == 0) {
    const int open_file = open((outside / "secret").c_str(), O_RDONLY | O_CLOEXEC);
    const int folder_fd = open(folder.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC);
    Attempts attempts;
    const auto report = [&] { _exit(write(results[1], &attempts, sizeof attempts) == sizeof attempts ? 0 : 1); };
    attempts.confinement = ConfineTo(folder_fd);
    if (!attempts.confinement.seccomp) report();  // nothing to try: an unconfined execv would succeed
    char byte = 0;
    attempts.read_open_file = ErrorOf(pread(open_file, &byte, 1, 0));
    attempts.create_in_folder = OpenAndClose(folder_fd, "new", O_WRONLY | O_CREAT | O_EXCL);
    attempts.open_outside = OpenAndClose(AT_FDCWD, (outside / "secret").c_str(), O_RDONLY);
    attempts.create_outside = OpenAndClose(AT_FDCWD, (outside / "new").c_str(), O_WRONLY | O_CREAT);
    attempts.socket = ErrorOf(socket(AF_INET, SOCK_STREAM, 0));
    char* const arguments[] = {const_cast<char*>("/bin/true"), nullptr};
    execv(arguments[0], arguments);
    attempts.execute = errno;
    report();
  }
  close(results[1]);
  Attempts attempts;
  const bool complete = read(results[0], &attempts, sizeof attempts) == sizeof attempts;
  close(results[0]);
  int status = 0;
  waitpid(child, &status, 0);
  EXPECT_TRUE(complete && WIFEXITED(status) && WEXITSTATUS(status) == 0) << "status " << status;
  return attempts;
}

TEST(ConfinementTest, LeavesOnlyOpenFilesAndNewFilesInTheOutputFolder) {
  testing::TempDir dir;
  const std::filesystem::path folder = dir.path() / "out";
  std::filesystem::create_directory(folder);
  dir.Write("secret", "x");
  const Attempts attempts = TryConfined(folder, dir.path());
  if (!attempts.confinement.seccomp) GTEST_SKIP() << "this build or kernel confines nothing";
  EXPECT_EQ(attempts.read_open_file, 0);
  EXPECT_EQ(attempts.create_in_folder, 0);
  EXPECT_EQ(attempts.socket, EPERM);
  EXPECT_EQ(attempts.execute, EPERM);
  if (!attempts.confinement.landlock) GTEST_SKIP() << "the kernel has no Landlock";
  EXPECT_EQ(attempts.open_outside, EACCES);
  EXPECT_EQ(attempts.create_outside, EACCES);
  EXPECT_FALSE(std::filesystem::exists(dir.path() / "new"));
}

}  // namespace
}  // namespace plt
