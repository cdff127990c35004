/*
 * Takes the names out of the listings of ListFolderWithin. Only SubfolderNamesToOpen turns an
 * open_error into an exception; the other two return whatever names the listing holds.
 */
#include "folder_reads.h"

#include "drive_reads.h"
#include "plot_error.h"

namespace plt {

QStringList SubfolderNames(const QString& folder) { return ListFolderWithin(folder, EntryKind::kFolder).names; }

QStringList SubfolderNamesToOpen(const QString& folder) {
  FolderListing listing = ListFolderWithin(folder, EntryKind::kFolder);
  if (listing.open_error != 0) throw IoErrorFromErrno(listing.open_error);
  return std::move(listing.names);
}

QStringList PlotFileNames(const QString& folder) { return ListFolderWithin(folder, EntryKind::kPlotFile).names; }

}  // namespace plt
