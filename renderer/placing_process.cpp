#include "placing_process.h"

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <utility>

#include "file_error.h"

namespace plt {
namespace {

// The process's whole life: once the renderer's word comes, it puts the
// file in place and answers with 0 or the errno value of the failure; when
// the renderer ends without it (a failed render, a SIGKILL), it leaves the
// file unplaced. It is a process group of its own, so that a signal to the
// render's group (a SIGKILL when a thumbnail takes too long) does not stop
// it halfway through putting the file in place. It ends without running
// the renderer's exit handlers.
[[noreturn]] void PlaceWhenTold(NewFile& file, const std::string& name, int go, int answer) {
  setpgid(0, 0);
  char word = 0;
  if (read(go, &word, 1) != 1) {
    file.Discard();
    _exit(0);
  }
  const int error = file.PutInPlace(name);
  _exit(write(answer, &error, sizeof error) == sizeof error ? 0 : 1);
}

FileError CannotStart(const std::string& shown_as, int error) {
  return FileError(
      FileMessage(shown_as, "cannot start the process that puts it in place: " + std::string(std::strerror(error))));
}

}  // namespace

PlacingProcess::PlacingProcess(NewFile& file, const std::string& name, std::string shown_as)
    : shown_as_(std::move(shown_as)) {
  int go[2];
  int answer[2];
  if (pipe2(go, O_CLOEXEC) != 0) throw CannotStart(shown_as_, errno);
  go_ = Descriptor(go[1]);
  const Descriptor go_read(go[0]);
  if (pipe2(answer, O_CLOEXEC) != 0) throw CannotStart(shown_as_, errno);
  answer_ = Descriptor(answer[0]);
  const Descriptor answer_write(answer[1]);
  pid_ = fork();
  if (pid_ < 0) throw CannotStart(shown_as_, errno);
  if (pid_ == 0) {
    go_ = Descriptor();  // so that the renderer's end is the only one
    PlaceWhenTold(file, name, go_read.get(), answer_write.get());
  }
  setpgid(pid_, pid_);  // as the process does itself, whichever runs first
  file.HandOver();
}

PlacingProcess::~PlacingProcess() {
  if (pid_ < 0) return;
  go_ = Descriptor();
  Wait();
}

void PlacingProcess::Wait() {
  while (waitpid(pid_, nullptr, 0) < 0 && errno == EINTR) {
  }
  pid_ = -1;
}

void PlacingProcess::Place() {
  int error = 0;
  const bool answered = write(go_.get(), "!", 1) == 1 && read(answer_.get(), &error, sizeof error) == sizeof error;
  Wait();
  if (!answered) throw FileError(FileMessage(shown_as_, "the process that puts it in place ended"));
  if (error != 0) throw FileErrorOf(shown_as_, error);
}

}  // namespace plt
