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
// wait pump between the blocks of a plot file that it reads itself.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include <QString>

#include "byte_source.h"
#include "folder_listing.h"

namespace plt {

// The mount points of the drives read through the helper, in the file
// system's bytes, from the mount table now.
std::vector<std::string> HelperMountPoints();

// The drive read through the helper that holds `path` (the file system's
// bytes, absolute and clean); empty when reads of `path` are made in this
// process.
std::string HelperDriveOf(const std::string& path);

// Opens plot files for the passes of a redraw, through the helper of
// `helper_drive` (HelperDriveOf), or in this process when it is empty, with
// the errors of OpenLocalFile and the message of a drive that does not
// answer.
FileOpener PlotOpener(const std::string& helper_drive);

// Whether `path` names a folder (links followed), and whether it names
// anything at all. Raise the message of a drive that does not answer.
bool IsFolder(const QString& path);
bool Exists(const QString& path);

// The entries of `kind` in `folder` (ReadFolderEntries) as the lists show
// them (SortedListing), read within the time limit.
FolderListing ListFolderWithin(const QString& folder, EntryKind kind);

}  // namespace plt
