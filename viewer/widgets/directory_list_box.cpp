/*
 * Shows a path as an indented list: the drive, the directories down to the current one, then its
 * subfolders. Each row keeps its full path in UserRole, and lookups use that path, since the text
 * shown is only a DisplayName. A double click or Enter only emits OpenRequested; the move itself
 * happens when OpenDirectory or SetDrive is called. Both read the subfolders before they change
 * the directory through MoveTo, which also notes it as the drive's last one.
 */
#include "directory_list_box.h"

#include <QDir>
#include <QKeyEvent>

#include "file_names.h"
#include "folder_reads.h"
#include "list_row_delegate.h"

namespace plt {
namespace {

constexpr int kRowHeight = 16;

// The directories from below `drive` down to `directory`, outermost first.
QStringList LevelsBelow(const QString& drive, const QString& directory) {
  // For drive / and directory /home/plots this gives home, plots; for the drive itself, an empty
  // list. The directory must begin with the drive's path, which is cut off by length alone.
  return directory.mid(drive.size()).split('/', Qt::SkipEmptyParts);
}

}  // namespace

DirectoryListBox::DirectoryListBox(const QString& drive, const QString& directory, QWidget* parent)
    : QListWidget(parent), drive_(drive), directory_(directory) {
  setItemDelegate(new ListRowDelegate(kRowHeight, this));
  setUniformItemSizes(true);
  setIconSize(QSize(kRowHeight - 2, kRowHeight - 2));
  connect(this, &QListWidget::itemDoubleClicked, this, &DirectoryListBox::RequestOpen);
  directory_of_drive_[drive_] = directory_;
}

void DirectoryListBox::FillAtStart() { Fill(SubfolderNames(directory_)); }

bool DirectoryListBox::SetDrive(const QString& drive) {
  if (drive == drive_) return false;
  // A drive not visited yet opens at its root.
  const QString directory = directory_of_drive_.value(drive, drive);
  // Read while the old drive is still set, so that a read that throws leaves the box unchanged.
  const QStringList subdirectories = SubfolderNamesToOpen(directory);
  drive_ = drive;
  MoveTo(directory, subdirectories);
  return true;
}

void DirectoryListBox::Refresh() {
  // The path is copied because Fill deletes the items; if it is no longer listed, the current
  // directory stays highlighted.
  const QString selected = currentItem() ? currentItem()->data(Qt::UserRole).toString() : QString();
  Fill(SubfolderNames(directory_));
  for (int row = 0; row < count(); ++row) {
    if (item(row)->data(Qt::UserRole).toString() == selected) setCurrentRow(row);
  }
}

bool DirectoryListBox::ListsSubdirectory(const QString& name) const {
  // Rows 0 to Depth() are the path itself: for /home/plots on drive /, the subfolders start at row
  // 3.
  for (int row = Depth() + 1; row < count(); ++row) {
    if (LastPart(item(row)->data(Qt::UserRole).toString()) == name) return true;
  }
  return false;
}

// The entry opened was highlighted by the user; until it opens, the
// current directory's is, so that a directory that cannot be opened leaves
// the list highlighting the directory whose files the file list shows.
bool DirectoryListBox::OpenDirectory(const QString& directory) {
  if (directory == directory_) return false;
  setCurrentRow(Depth());
  MoveTo(directory, SubfolderNamesToOpen(directory));
  return true;
}

void DirectoryListBox::keyPressEvent(QKeyEvent* event) {
  if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && currentItem()) {
    RequestOpen(currentItem());
    return;
  }
  QListWidget::keyPressEvent(event);
}

void DirectoryListBox::MoveTo(const QString& directory, const QStringList& subdirectories) {
  directory_ = directory;
  directory_of_drive_[drive_] = directory_;
  Fill(subdirectories);
}

void DirectoryListBox::Fill(const QStringList& subdirectories) {
  clear();
  AddEntry(drive_, drive_, 0, QStyle::SP_DirOpenIcon);
  QDir level(drive_);
  int depth = 0;
  for (const QString& name : LevelsBelow(drive_, directory_)) {
    AddEntry(name, level.filePath(name), ++depth, QStyle::SP_DirOpenIcon);
    level.setPath(level.filePath(name));
  }
  setCurrentRow(depth);
  const QDir current(directory_);
  for (const QString& name : subdirectories) {
    AddEntry(name, current.filePath(name), depth + 1, QStyle::SP_DirClosedIcon);
  }
}

// The row of the current directory: the root's row, then one for each level.
int DirectoryListBox::Depth() const { return static_cast<int>(LevelsBelow(drive_, directory_).size()); }

void DirectoryListBox::AddEntry(const QString& name, const QString& path, int level, QStyle::StandardPixmap icon) {
  // The parent argument appends the item to the list, which then owns it, so the order of calls is
  // the order of rows.
  auto* item = new QListWidgetItem(style()->standardIcon(icon), DisplayName(name), this);
  item->setData(Qt::UserRole, path);
  item->setData(ListRowDelegate::kLevelRole, level);
}

void DirectoryListBox::RequestOpen(const QListWidgetItem* item) {
  emit OpenRequested(item->data(Qt::UserRole).toString());
}

}  // namespace plt
