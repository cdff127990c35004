// The render in two processes, so that no process that can replace a file
// reads the plot: a child that confines itself (Confine) before it reads a
// byte of the plot and writes only to descriptors opened for it, and the
// parent, which never reads the plot: it waits for the child, then puts the
// output in place and prints what the child reported.
//
// (One confined process could not do both: replacing OUTPUT takes the right
// to remove files in its folder, which the kernel grants for the whole
// folder and everything beneath it.)
#pragma once

#include <sys/types.h>

#include <string>
#include <string_view>

#include "descriptor.h"

namespace plt {

// How the child ended.
struct ChildEnd {
  int status = 0;  // its exit status, when it exited
  int signal = 0;  // the signal that ended it; 0 when it exited
  std::string report;
};

class ConfinedChild {
 public:
  // Starts the child, which ends when the parent does. Returns in both
  // processes, as fork() does: in the child once it is confined. Raises
  // std::system_error when no process can be started.
  ConfinedChild();
  // In the parent, a child not waited for is ended.
  ~ConfinedChild();
  ConfinedChild(const ConfinedChild&) = delete;
  ConfinedChild& operator=(const ConfinedChild&) = delete;

  bool InChild() const { return child_ == 0; }

  // In the child: text for the parent to print once the output is in place.
  void Report(std::string_view text) const;

  // In the parent: waits for the child to end.
  ChildEnd Wait();

 private:
  Descriptor report_;  // the child's end of the pipe in the child, the parent's in the parent
  pid_t child_ = -1;   // in the parent, until waited for
};

}  // namespace plt
