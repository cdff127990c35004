#include "helper_process.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/mman.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <mutex>

#include "plot_error.h"
#include "read_protocol.h"

extern char** environ;

namespace plt {
namespace {

// The helpers killed but not yet collected, of every client.
struct Abandoned {
  std::mutex mutex;
  std::vector<pid_t> pids;
};

// Never destroyed, so that helpers can be abandoned while the program exits.
Abandoned& AbandonedHelpers() {
  static Abandoned& abandoned = *new Abandoned;
  return abandoned;
}

PlotError StartError(const std::string& program, int error) {
  return PlotError("Cannot start " + program + ": " + std::strerror(error));
}

// `fd`, or a duplicate of it above `fd_in_helper` when it is lower, so
// that setting up the helper's descriptors cannot overwrite it: the
// duplicates are made in turn. -1 and errno when there is none.
int AboveHelpersDescriptors(int fd) {
  if (fd < 0 || fd > kSharedBufferFd) return fd;
  const int moved = fcntl(fd, F_DUPFD_CLOEXEC, kSharedBufferFd + 1);
  const int error = errno;
  close(fd);
  errno = error;
  return moved;
}

// Starts `program` into `pid`; the errno value when it cannot.
int Spawn(const std::string& program, int helper_end, int buffer, pid_t& pid) {
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, helper_end, STDIN_FILENO);
  posix_spawn_file_actions_adddup2(&actions, buffer, kSharedBufferFd);
  char* const argv[] = {const_cast<char*>(program.c_str()), nullptr};
  const int error = posix_spawn(&pid, program.c_str(), &actions, nullptr, argv, environ);
  posix_spawn_file_actions_destroy(&actions);
  return error;
}

// A memory file of kMaxReadSize bytes, mapped into `mapping`; -1 and errno
// when there is none.
int NewSharedBuffer(char*& mapping) {
  const int buffer = AboveHelpersDescriptors(memfd_create("plt-read-buffer", MFD_CLOEXEC));
  if (buffer < 0) return -1;
  void* const mapped = ftruncate(buffer, kMaxReadSize) == 0
                           ? mmap(nullptr, kMaxReadSize, PROT_READ | PROT_WRITE, MAP_SHARED, buffer, 0)
                           : MAP_FAILED;
  if (mapped == MAP_FAILED) {
    const int error = errno;
    close(buffer);
    errno = error;
    return -1;
  }
  mapping = static_cast<char*>(mapped);
  return buffer;
}

}  // namespace

HelperProcess::HelperProcess(const std::string& program) {
  const int buffer = NewSharedBuffer(read_buffer_);
  if (buffer < 0) throw StartError(program, errno);
  int ends[2] = {-1, -1};
  int error = socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends) == 0 ? 0 : errno;
  if (error == 0 && (ends[1] = AboveHelpersDescriptors(ends[1])) < 0) error = errno;
  if (error == 0) error = Spawn(program, ends[1], buffer, pid_);
  close(buffer);
  close(ends[1]);
  if (error != 0) {
    close(ends[0]);
    munmap(read_buffer_, kMaxReadSize);
    throw StartError(program, error);
  }
  socket_ = ends[0];
}

HelperProcess::~HelperProcess() { Abandon(); }

void HelperProcess::Abandon() {
  if (pid_ < 0) return;
  kill(pid_, SIGKILL);
  close(socket_);
  munmap(read_buffer_, kMaxReadSize);
  Abandoned& abandoned = AbandonedHelpers();
  const std::lock_guard lock(abandoned.mutex);
  abandoned.pids.push_back(pid_);
  pid_ = -1;
  socket_ = -1;
  read_buffer_ = nullptr;
}

void ReapAbandonedHelpers() {
  Abandoned& abandoned = AbandonedHelpers();
  const std::lock_guard lock(abandoned.mutex);
  std::erase_if(abandoned.pids, [](pid_t pid) { return waitpid(pid, nullptr, WNOHANG) != 0; });
}

}  // namespace plt
