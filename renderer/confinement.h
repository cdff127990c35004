// The renderer's confinement: once its input and its output folder are open,
// the process gives up what a render does not need, with the kernel's own
// means where the kernel offers them.
#pragma once

namespace plt {

// What the kernel could apply.
struct Confinement {
  bool landlock = false;  // files: only making, writing and removing files beneath the output folder
  bool seccomp = false;   // system calls: only those a render makes
};

// Confines the process and the threads it starts from now on: no file can
// be opened but new ones beneath `output_folder` (a descriptor; -1 for
// none), descriptors already open stay usable, and no system call outside a
// render's allow-list succeeds (no socket, connect, execve, ptrace: they fail
// with EPERM). A mechanism the kernel lacks is left out. In builds with
// AddressSanitizer, whose run-time reads /proc and traces threads, nothing is
// confined.
Confinement ConfineTo(int output_folder);

}  // namespace plt
