// A new file in a folder that gets its name only once it is complete: an
// unnamed file (O_TMPFILE), of which nothing is left when the process ends
// before, even by SIGKILL. Where the file system has no unnamed files, a
// hidden file of a random name, which the process that made it removes when
// it is not put in place (there a SIGKILL leaves it).
#pragma once

#include <sys/types.h>

#include <string>

namespace plt {

class NewFile {
 public:
  // Makes the file, open for writing, in `folder` (a descriptor). Raises
  // FileError for `shown_as` when it cannot be made.
  NewFile(int folder, std::string shown_as);
  ~NewFile();
  NewFile(const NewFile&) = delete;
  NewFile& operator=(const NewFile&) = delete;

  int Descriptor() const { return fd_; }

  // Names the file `name` in the folder, replacing what had that name (a
  // file or a symbolic link). Raises FileError for `shown_as` when it
  // cannot; the folder is then as it was once this object is destroyed.
  void PutInPlace(const std::string& name);

 private:
  int folder_;
  int fd_;
  std::string shown_as_;
  std::string hidden_name_;  // while the file has a name that is not yet `name`
  pid_t maker_;              // a child started later holds a copy of this object, and must not remove the file
};

}  // namespace plt
