/*
 * Shows a drive's folders as one indented list and remembers for each drive the directory last
 * opened on it. A double click, Enter and callers of OpenDirectory or SetDrive all end in MoveTo,
 * which records the directory, rebuilds the rows and emits Changed(). Both methods test that the
 * directory can be read before they change any state, so a throw leaves the list as it was.
 */
#include "directory_list_box.h"

#include <dirent.h>

#include <cerrno>

#include <QDir>
#include <QKeyEvent>

#include "list_row_delegate.h"
#include "plot_error.h"

namespace plt {
namespace {

constexpr int kRowHeight = 16;

void RequireReadableDirectory(const QString& directory) {
  DIR* const stream = opendir(QFile::encodeName(directory).constData());
  if (stream == nullptr) throw IoErrorFromErrno(errno);
  closedir(stream);
}

// The directories from below `drive` down to `directory`, outermost first.
QStringList LevelsBelow(const QString& drive, const QString& directory) {
  // For the drive "/mnt/usb" and the directory "/mnt/usb/a/b" this splits "/a/b" into "a" and "b";
  // for the directory of the drive itself it gives no levels.
  return directory.mid(drive.size()).split('/', Qt::SkipEmptyParts);
}

}  // namespace

DirectoryListBox::DirectoryListBox(const QString& drive, const QString& directory, QWidget* parent)
    : QListWidget(parent), drive_(drive), directory_(directory) {
  setItemDelegate(new ListRowDelegate(kRowHeight, this));
  setUniformItemSizes(true);
  setIconSize(QSize(kRowHeight - 2, kRowHeight - 2));
  connect(this, &QListWidget::itemDoubleClicked, this, &DirectoryListBox::OpenEntry);
  directory_of_drive_[drive_] = directory_;
  Fill();
}

void DirectoryListBox::SetDrive(const QString& drive) {
  if (drive == drive_) return;
  // A drive not visited before has no entry and opens at its root.
  const QString directory = directory_of_drive_.value(drive, drive);
  RequireReadableDirectory(directory);
  // Set before MoveTo, which files the directory under drive_.
  drive_ = drive;
  MoveTo(directory);
}

void DirectoryListBox::OpenDirectory(const QString& directory) {
  if (directory == directory_) return;
  RequireReadableDirectory(directory);
  MoveTo(directory);
}

void DirectoryListBox::keyPressEvent(QKeyEvent* event) {
  if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && currentItem()) {
    OpenEntry(currentItem());
    return;
  }
  QListWidget::keyPressEvent(event);
}

void DirectoryListBox::MoveTo(const QString& directory) {
  directory_ = directory;
  directory_of_drive_[drive_] = directory_;
  Fill();
  emit Changed();
}

void DirectoryListBox::Fill() {
  clear();
  AddEntry(drive_, drive_, 0, QStyle::SP_DirOpenIcon);
  QDir level(drive_);
  int depth = 0;
  for (const QString& name : LevelsBelow(drive_, directory_)) {
    AddEntry(name, level.filePath(name), ++depth, QStyle::SP_DirOpenIcon);
    level.setPath(level.filePath(name));
  }
  // The rows so far are the root and one for each level, so the depth is also the current
  // directory's row: 0 for the root, 2 for "a/b" below it.
  setCurrentRow(depth);
  const QDir current(directory_);
  for (const QString& name : current.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name | QDir::IgnoreCase)) {
    AddEntry(name, current.filePath(name), depth + 1, QStyle::SP_DirClosedIcon);
  }
}

void DirectoryListBox::AddEntry(const QString& name, const QString& path, int level, QStyle::StandardPixmap icon) {
  auto* item = new QListWidgetItem(style()->standardIcon(icon), name, this);
  item->setData(Qt::UserRole, path);
  item->setData(ListRowDelegate::kLevelRole, level);
}

// toString() makes a copy of the path, which is needed because Fill deletes the items, this one
// included.
void DirectoryListBox::OpenEntry(const QListWidgetItem* item) { OpenDirectory(item->data(Qt::UserRole).toString()); }

}  // namespace plt
