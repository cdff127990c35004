// The renderer's confinement: once its input and its output are open, and
// before it reads the plot, it gives up what drawing does not need, with the
// kernel's own means where the kernel offers them.
#pragma once

namespace plt {

// What the kernel could apply.
struct Confinement {
  bool landlock = false;  // files: none can be opened, made, written, removed or renamed
  bool scoped = false;    // no signal to, and no abstract socket of, a process outside
  bool seccomp = false;   // system calls: only those drawing makes
};

// Confines the process and the threads it starts from now on: descriptors
// already open stay usable; no file can be opened, made, removed or renamed;
// a signal reaches only the process's own threads; and no system call
// outside drawing's allow-list succeeds (no open, socket, connect, execve,
// ptrace, kill, stat of a path, ioctl, nor an fcntl that gives a descriptor
// an owner to signal: they fail with EPERM). A mechanism the kernel lacks is left
// out. In builds with AddressSanitizer, whose run-time reads /proc and
// traces threads, nothing is confined.
Confinement Confine();

}  // namespace plt
