// One read helper process and the window's end of the socket to it.
#pragma once

#include <sys/types.h>

#include <chrono>
#include <memory>
#include <string>

namespace plt {

// A helper that has been killed: a thread of its own collects its exit
// status as soon as it ends, so that it never stays a zombie. A helper
// that waits in the kernel for a drive that does not answer ends only once
// the drive answers; until then it is stuck.
class AbandonedHelper {
 public:
  explicit AbandonedHelper(pid_t pid);

  // True once the helper has ended, waiting up to `wait` for it.
  bool Ended(std::chrono::milliseconds wait) const;

 private:
  struct Exit;
  std::shared_ptr<Exit> exit_;
};

class HelperProcess {
 public:
  // Starts `program` with the other end of a new socket as its standard
  // input and a new shared buffer as kSharedBufferFd; raises PlotError when
  // it cannot be started.
  explicit HelperProcess(const std::string& program);
  // Abandons the helper when it is still running.
  ~HelperProcess();
  HelperProcess(const HelperProcess&) = delete;
  HelperProcess& operator=(const HelperProcess&) = delete;

  int socket() const { return socket_; }
  // The buffer, of kMaxReadSize bytes, into which the helper reads files.
  const char* read_buffer() const { return read_buffer_; }

  // Kills the running helper (SIGKILL) and closes the socket without
  // waiting for the helper to end.
  AbandonedHelper Abandon();

 private:
  pid_t pid_ = -1;
  int socket_ = -1;
  // Each helper has a buffer of its own, so that one abandoned in the
  // middle of a read cannot write into its successor's.
  char* read_buffer_ = nullptr;
};

}  // namespace plt
