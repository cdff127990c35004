#include "confined_child.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <string>
#include <system_error>

#include "confinement.h"

namespace plt {
namespace {

// The most the parent reads of a report: the child's text is one short
// line.
constexpr std::size_t kLongestReport = 256;

[[noreturn]] void RaiseSystemError(const char* what) {
  throw std::system_error(errno, std::generic_category(), std::string("plt-render: ") + what);
}

// A child whose parent has ended (a time-out's SIGKILL, say) ends too,
// rather than draw for nobody.
void EndWithParent(pid_t parent) {
  if (prctl(PR_SET_PDEATHSIG, SIGKILL) != 0 || getppid() != parent) _exit(1);
}

}  // namespace

ConfinedChild::ConfinedChild() {
  int ends[2];
  if (pipe2(ends, O_CLOEXEC) != 0) RaiseSystemError("cannot start the drawing process");
  Descriptor read_end(ends[0]);
  Descriptor write_end(ends[1]);
  // Nothing buffered is written twice.
  std::fflush(nullptr);
  const pid_t parent = getpid();
  child_ = fork();
  if (child_ < 0) RaiseSystemError("cannot start the drawing process");
  if (child_ == 0) {
    EndWithParent(parent);
    report_ = std::move(write_end);
    Confine();
  } else {
    report_ = std::move(read_end);
  }
}

ConfinedChild::~ConfinedChild() {
  if (child_ <= 0) return;
  kill(child_, SIGKILL);
  waitpid(child_, nullptr, 0);
}

void ConfinedChild::Report(std::string_view text) const {
  // The parent reads it once the child has ended: it fits in the pipe.
  if (write(report_.get(), text.data(), text.size()) != static_cast<ssize_t>(text.size())) {
    RaiseSystemError("cannot report to the waiting process");
  }
}

ChildEnd ConfinedChild::Wait() {
  int status = 0;
  while (waitpid(child_, &status, 0) < 0) {
    if (errno != EINTR) RaiseSystemError("cannot wait for the drawing process");
  }
  child_ = -1;
  ChildEnd end;
  end.status = WIFEXITED(status) ? WEXITSTATUS(status) : 1;
  end.signal = WIFSIGNALED(status) ? WTERMSIG(status) : 0;
  char text[kLongestReport];
  const ssize_t count = read(report_.get(), text, sizeof text);
  if (count > 0) end.report.assign(text, static_cast<std::size_t>(count));
  return end;
}

}  // namespace plt
