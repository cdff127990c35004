// One read helper process and the window's end of the socket to it.
#pragma once

#include <sys/types.h>

#include <string>
#include <vector>

namespace plt {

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

  // Kills the helper (SIGKILL) and closes the socket without waiting for
  // the helper to end: a process that waits in the kernel for a drive that
  // does not answer ends only once the drive answers. Its exit status is
  // collected later by ReapAbandonedHelpers.
  void Abandon();

 private:
  pid_t pid_ = -1;
  int socket_ = -1;
  // Each helper has a buffer of its own, so that one abandoned in the
  // middle of a read cannot write into its successor's.
  char* read_buffer_ = nullptr;
};

// Collects, without waiting, the exit status of the abandoned helpers that
// have ended; those still in the kernel are collected on a later call, or
// by the system once the window has exited.
void ReapAbandonedHelpers();

}  // namespace plt
