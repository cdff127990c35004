// The window's reads of plot files and folders. Those of disks are made in
// the window's process, where they cost nothing extra. Those of file systems
// that may stop answering while the machine goes on (RemoteMountPoints:
// network shares, FUSE mounts) go through the read helper (ReadClient), so
// that such a drive holds up neither the window nor its exit: each request
// is answered within the time limit or raises "No answer from NAME within 3
// seconds", and a helper stuck in the kernel is abandoned, not waited for.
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

// True when reads of `path` (the file system's bytes, absolute and clean)
// go through the read helper.
bool ReadsThroughHelper(const std::string& path);

// Opens plot files for the passes of a redraw, through the helper or in
// this process, with the errors of OpenLocalFile and the message of a drive
// that does not answer.
FileOpener PlotOpener(bool through_helper);

// Whether `path` names a folder (links followed), and whether it names
// anything at all. Raise the message of a drive that does not answer.
bool IsFolder(const QString& path);
bool Exists(const QString& path);

// The entries of `kind` in `folder` (ReadFolderEntries) as the lists show
// them (SortedListing), read within the time limit.
FolderListing ListFolderWithin(const QString& folder, EntryKind kind);

}  // namespace plt
