#include "helper_process.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/mman.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <condition_variable>
#include <cstring>
#include <mutex>
#include <thread>
#include <utility>

#include "plot_error.h"
#include "read_protocol.h"

extern char** environ;

namespace plt {
namespace {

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

// Starts `program` into `pid`; the errno value when it cannot. The helper
// gets the socket, the buffer and the standard output and error, and none
// of the other descriptors the window has, inherited or its own.
int Spawn(const std::string& program, int helper_end, int buffer, pid_t& pid) {
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, helper_end, STDIN_FILENO);
  posix_spawn_file_actions_adddup2(&actions, buffer, kSharedBufferFd);
  posix_spawn_file_actions_addclosefrom_np(&actions, kSharedBufferFd + 1);
  char* const argv[] = {const_cast<char*>(program.c_str()), nullptr};
  const int error = posix_spawn(&pid, program.c_str(), &actions, nullptr, argv, environ);
  posix_spawn_file_actions_destroy(&actions);
  return error;
}

// The buffer's size, fixed before the helper gets it: a helper that could
// shrink it would make the window's next copy from it fault (SIGBUS).
bool FixSize(int buffer) {
  return ftruncate(buffer, kMaxReadSize) == 0 &&
         fcntl(buffer, F_ADD_SEALS, F_SEAL_SHRINK | F_SEAL_GROW | F_SEAL_SEAL) == 0;
}

// A memory file of kMaxReadSize bytes, mapped into `mapping`; -1 and errno
// when there is none.
int NewSharedBuffer(char*& mapping) {
  const int buffer = AboveHelpersDescriptors(memfd_create("plt-read-buffer", MFD_CLOEXEC | MFD_ALLOW_SEALING));
  if (buffer < 0) return -1;
  void* const mapped =
      FixSize(buffer) ? mmap(nullptr, kMaxReadSize, PROT_READ | PROT_WRITE, MAP_SHARED, buffer, 0) : MAP_FAILED;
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

struct AbandonedHelper::Exit {
  std::mutex mutex;
  std::condition_variable ended_changed;
  bool ended = false;
};

// The collecting thread holds the exit's state, so the state outlives the
// helper's owner; a thread still waiting when the program exits ends with
// it, and the system collects the helper.
AbandonedHelper::AbandonedHelper(pid_t pid) : exit_(std::make_shared<Exit>()) {
  std::thread([pid, exit = exit_] {
    while (waitpid(pid, nullptr, 0) < 0 && errno == EINTR) {
    }
    const std::lock_guard lock(exit->mutex);
    exit->ended = true;
    exit->ended_changed.notify_all();
  }).detach();
}

bool AbandonedHelper::Ended(std::chrono::milliseconds wait) const {
  std::unique_lock lock(exit_->mutex);
  return exit_->ended_changed.wait_for(lock, wait, [this] { return exit_->ended; });
}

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

HelperProcess::~HelperProcess() {
  if (pid_ >= 0) Abandon();
}

AbandonedHelper HelperProcess::Abandon() {
  kill(pid_, SIGKILL);
  close(socket_);
  munmap(read_buffer_, kMaxReadSize);
  AbandonedHelper abandoned(std::exchange(pid_, -1));
  socket_ = -1;
  read_buffer_ = nullptr;
  return abandoned;
}

}  // namespace plt
