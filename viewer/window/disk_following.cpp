/*
 * Turns changes in a folder into list refreshes and a redraw of the plot. ShownFolders supplies
 * the folders both for the watch and for a reload, which passes each to FollowChanges as wholly
 * changed. FollowChanges tests the directory list, the file list and the plot in turn, since one
 * folder can concern all three.
 */
#include "disk_following.h"

#include "directory_list_box.h"
#include "drive_reads.h"
#include "file_list_box.h"
#include "file_names.h"
#include "folder_watch.h"
#include "plot_view.h"

namespace plt {

DiskFollowing::DiskFollowing(DirectoryListBox& directories, FileListBox& files, PlotView& plot_view, FolderWatch& watch)
    : directories_(directories), files_(files), plot_view_(plot_view), watch_(watch) {}

void DiskFollowing::FollowShownFolders() { watch_.WatchFolders(ShownFolders()); }

void DiskFollowing::ReloadShownFolders() {
  const FolderChanges anything{.anything = true, .entries = {}};
  for (const QString& folder : ShownFolders()) FollowChanges(folder, anything);
}

void DiskFollowing::FollowChanges(const QString& folder, const FolderChanges& changes) {
  if (folder == directories_.Directory() && ChangesListing(changes, EntryKind::kFolder, [this](const QString& name) {
        return directories_.ListsSubdirectory(name);
      })) {
    directories_.Refresh();
  }
  if (folder == files_.Directory() &&
      ChangesListing(changes, EntryKind::kPlotFile, [this](const QString& name) { return files_.Lists(name); })) {
    files_.Refresh();
  }
  const QString plot = plot_view_.ShownPlot();
  if (plot.isEmpty() || ParentFolder(plot) != folder) return;
  if (!changes.anything && !changes.entries.contains(LastPart(plot))) return;
  if (!Exists(plot)) return;
  // Comes after the file list's refresh, so that a plot file that has reappeared can be selected.
  files_.SelectFile(plot);
  plot_view_.Redraw(PanDirection::kNone);
}

QStringList DiskFollowing::ShownFolders() const {
  QStringList folders{directories_.Directory(), files_.Directory()};
  // A folder shown by both lists counts once; otherwise a reload would redraw its plot twice.
  folders.removeDuplicates();
  folders.removeAll(QString());
  return folders;
}

}  // namespace plt
