#include "file_list_box.h"

#include <QDir>
#include <QFileInfo>
#include <QKeyEvent>
#include <QSignalBlocker>

#include "folder_reads.h"
#include "list_row_delegate.h"

namespace plt {
namespace {

constexpr int kRowHeight = 13;

}  // namespace

FileListBox::FileListBox(QWidget* parent) : QListWidget(parent) {
  setItemDelegate(new ListRowDelegate(kRowHeight, this));
  setUniformItemSizes(true);
  setSelectionMode(QAbstractItemView::SingleSelection);
  connect(this, &QListWidget::itemSelectionChanged, this, &FileListBox::Changed);
}

bool FileListBox::SetDirectory(const QString& directory) {
  if (directory == directory_) return false;
  const QStringList files = PlotFileNames(directory);
  directory_ = directory;
  const QSignalBlocker quiet(this);
  clear();
  addItems(files);
  return true;
}

QString FileListBox::FileName() const {
  const QList<QListWidgetItem*> selected = selectedItems();
  return selected.isEmpty() ? QString() : QDir(directory_).filePath(selected.front()->text());
}

bool FileListBox::SelectFile(const QString& path) {
  const QFileInfo file(path);
  if (file.absolutePath() != QDir(directory_).absolutePath()) return false;
  const QList<QListWidgetItem*> entries = findItems(file.fileName(), Qt::MatchExactly);
  if (entries.isEmpty()) return false;
  const QSignalBlocker quiet(this);
  setCurrentItem(entries.front());
  return true;
}

// With nothing selected, the list has its focus frame on the first entry; an
// arrow key then selects that entry rather than stepping past it.
void FileListBox::keyPressEvent(QKeyEvent* event) {
  const bool arrow = event->key() == Qt::Key_Down || event->key() == Qt::Key_Up;
  if (arrow && selectedItems().isEmpty() && currentItem() != nullptr) {
    currentItem()->setSelected(true);
    return;
  }
  QListWidget::keyPressEvent(event);
}

}  // namespace plt
