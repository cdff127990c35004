// The window's reads of plot files and folders. Those of disks are made in
// the window's process, where they cost nothing extra. Those of file systems
// that may stop answering while the machine goes on (RemoteMountPoints:
// network shares, FUSE mounts) go through the read helper (ReadClient), so
// that such a drive holds up neither the window nor its exit: each request
// is answered within the time limit or raises "No answer from NAME within 3
// seconds" (NoAnswerError), and a helper stuck in the kernel is abandoned,
// not waited for. Each drive has a helper of its own, so that a drive that
// stops answering holds up no other; while its abandoned helper is stuck,
// its reads raise the message at once.
//
// The window's thread waits for the helper as a WindowWait, and runs the
// wait pump between the blocks of a plot file that it reads itself. Which
// reads go through the helper is decided by ReadRoutes.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include <QString>

#include "busy_cursor.h"
#include "byte_source.h"
#include "folder_listing.h"
#include "window_wait.h"

namespace plt {

// The reads of one redraw of the plot file `path` (the file system's bytes,
// absolute and clean), as one WindowWait. A file on a disk of
// `long_file_size` bytes or more shows the busy cursor from the start; only
// disks are asked for the size, as a drive read through the helper could
// keep the answer back, and each of its reads shows the busy cursor once it
// is slow.
class PlotFileReads {
 public:
  PlotFileReads(const std::string& path, std::uintmax_t long_file_size);
  PlotFileReads(const PlotFileReads&) = delete;
  PlotFileReads& operator=(const PlotFileReads&) = delete;

  // Opens the plot file for the passes of the redraw, through the helper or
  // in this process, with the errors of OpenLocalFile and the message of a
  // drive that does not answer.
  FileOpener Opener() const;

  // True when the file is read through the helper, which answers one
  // request at a time.
  bool ThroughHelper() const { return !helper_drive_.empty(); }

 private:
  const WindowWait wait_;
  const std::string helper_drive_;
  std::optional<BusyCursor> busy_;
};

// Whether `path` names a folder (links followed), and whether it names
// anything at all. Raise the message of a drive that does not answer.
bool IsFolder(const QString& path);
bool Exists(const QString& path);

// The entries of `kind` in `folder` (ReadFolderEntries) as the lists show
// them (SortedListing), read within the time limit.
FolderListing ListFolderWithin(const QString& folder, EntryKind kind);

}  // namespace plt
