// The renderer's OUTPUT, written as what its name stands for:
// - "-", or the file of standard output or standard error (/dev/stdout):
//   that descriptor;
// - something that is neither a regular file nor a folder, such as a
//   character device or a FIFO, or a symbolic link to one: written into, as
//   a shell's ">" does, never replaced;
// - anything else: a new file made in OUTPUT's folder (NewFile), put in place
//   of OUTPUT once complete by a process of its own (PlacingProcess), so
//   that a symbolic link there is replaced, never followed, and a failed or
//   stopped render leaves OUTPUT as it was. A replaced file's mode is kept
//   but for its set-user-ID and set-group-ID bits, and, when run as root,
//   its owner and group.
// It is opened, and its placing process started, before the renderer
// confines itself; the confined renderer writes it.
#pragma once

#include <unistd.h>

#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>

#include "descriptor.h"
#include "new_file.h"
#include "placing_process.h"

namespace plt {

class OutputFile {
 public:
  // Opens OUTPUT at `path` for writing; for a FIFO, waits for its reader.
  // Raises FileError when it cannot be written: among others a folder, or
  // the file `input` by any path (hard and symbolic links too, and
  // standard output's file for "-"), which is kept.
  OutputFile(std::string path, const std::string& input);

  // Starts the process that will put the new file in place; none for an
  // OUTPUT written into. Raises FileError when it cannot start.
  void StartPlacing();

  // Writes `bytes` to OUTPUT. Raises FileError when writing fails.
  void Write(std::string_view bytes) const;
  // As Write(bytes), with the bytes that `write` streams as it makes them.
  void Write(const std::function<void(std::ostream&)>& write) const;

  // Once everything is written: has the new file put in place of OUTPUT;
  // for an OUTPUT written into, there is nothing to do. Raises FileError
  // when it cannot; OUTPUT is then as it was.
  void PutInPlace();

  bool IsStandardOutput() const { return fd_ == STDOUT_FILENO; }

 private:
  void OpenNewFile();

  std::string path_;
  Descriptor folder_;                // of a replaced OUTPUT
  std::string name_;                 // in the folder
  std::optional<NewFile> new_file_;  // for a replaced OUTPUT
  std::optional<PlacingProcess> placing_;
  Descriptor written_into_;  // for an OUTPUT written into
  int fd_ = -1;              // where the bytes go
};

}  // namespace plt
