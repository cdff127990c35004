// A new file in a folder that gets its name only once it is complete: an
// unnamed file (O_TMPFILE), of which nothing is left when the processes
// that hold it end before, even by SIGKILL. Where the file system has no
// unnamed files, a hidden file of a random name (".plt-render-" and 16
// hexadecimal digits), removed when it is not put in place. Where the name
// is already taken, the unnamed file too is linked under a hidden name and
// then renamed over what has the name. Each new file is locked (flock)
// while its render lives. Where the file system has no unnamed files, the
// next render into the folder removes the hidden files that killed renders
// left: regular files of such a name, of its own user, that no render
// holds locked. (Elsewhere no render lists the folder, which may be large:
// there only a SIGKILL sent to the placing process itself between its two
// steps leaves a hidden file.)
#pragma once

#include <string>

namespace plt {

class NewFile {
 public:
  // Makes the file, open for writing, in `folder` (a descriptor). Raises
  // FileError for `shown_as` when it cannot be made.
  NewFile(int folder, const std::string& shown_as);
  // Closes the file; removes a hidden file not put in place, unless handed
  // over.
  ~NewFile();
  NewFile(const NewFile&) = delete;
  NewFile& operator=(const NewFile&) = delete;

  int fd() const { return fd_; }

  // Once another process holds a copy of this object, which puts the file
  // in place or removes it: this one no longer removes it.
  void HandOver() { hidden_name_.clear(); }

  // Names the file `name` in the folder, replacing what had that name (a
  // file or a symbolic link). Returns 0, or the errno value of the failure;
  // the folder is then as it was.
  int PutInPlace(const std::string& name);

  // Removes a hidden file not put in place.
  void Discard();

 private:
  // Removes the hidden files of the folder that renders which have ended
  // left, not this one's.
  void RemoveLeftovers() const;

  int folder_;
  int fd_;
  std::string hidden_name_;  // while the file has a name that is not yet its own
};

}  // namespace plt
