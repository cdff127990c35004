// The renderer's output: a new file made in OUTPUT's folder and renamed over
// OUTPUT, so that a symbolic link there is replaced, never followed.
#pragma once

#include <functional>
#include <ostream>
#include <string>
#include <string_view>

namespace plt {

class OutputFile {
 public:
  // Opens the folder of `path`, to write in later (also once the process has
  // confined itself to that folder). A folder that cannot be opened is
  // reported by Replace.
  explicit OutputFile(std::string path);
  ~OutputFile();
  OutputFile(const OutputFile&) = delete;
  OutputFile& operator=(const OutputFile&) = delete;

  // The folder's descriptor; -1 when it could not be opened.
  int Folder() const { return folder_; }

  // Writes `bytes` to a new file in the folder, with a name of its own, and
  // renames it over OUTPUT's name, replacing what was there. Raises PlotError
  // 'Cannot create file "PATH". REASON' (the system's reason) when the file
  // cannot be made or put in place, "Stream write error" when writing fails;
  // then nothing is left behind and OUTPUT is as it was.
  void Replace(std::string_view bytes) const;

  // As Replace(bytes), with the bytes that `write` streams to the new file
  // as it makes them. An exception from `write` leaves nothing behind and
  // OUTPUT as it was.
  void Replace(const std::function<void(std::ostream&)>& write) const;

 private:
  std::string path_;
  std::string name_;  // in the folder
  int folder_ = -1;
  int folder_error_ = 0;
};

}  // namespace plt
