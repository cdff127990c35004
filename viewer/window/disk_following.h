// The window follows the disk: when a shown folder's entries change, the
// lists follow, and when the plot's file is written or replaced, it is drawn
// again with its pan offsets, once the writing has settled (FolderWatch).
// F5 does the same by hand.
#pragma once

#include <QString>
#include <QStringList>

namespace plt {

struct FolderChanges;
class DirectoryListBox;
class FileListBox;
class FolderWatch;
class PlotView;

class DiskFollowing {
 public:
  // Follows the folders that `directories` and `files` show, and the plot
  // that `plot_view` shows, through `watch`.
  DiskFollowing(DirectoryListBox& directories, FileListBox& files, PlotView& plot_view, FolderWatch& watch);

  // From now on follows the folders the lists show.
  void FollowShownFolders();

  // Takes everything in the shown folders as changed.
  void ReloadShownFolders();

  // The lists read their folder again only when the changes touch what they
  // list; the plot is drawn again, with its offsets, when its file changed
  // and is there. A plot file that went leaves the picture as it was.
  void FollowChanges(const QString& folder, const FolderChanges& changes);

 private:
  QStringList ShownFolders() const;

  DirectoryListBox& directories_;
  FileListBox& files_;
  PlotView& plot_view_;
  FolderWatch& watch_;
};

}  // namespace plt
