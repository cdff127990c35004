#include "file_list_box.h"

#include <QDir>
#include <QKeyEvent>
#include <QSignalBlocker>

#include "file_names.h"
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

// The list moves before it reads, so that it follows the directory list
// also when the directory gives no answer.
bool FileListBox::SetDirectory(const QString& directory) {
  if (directory == directory_) return false;
  directory_ = directory;
  Fill({});
  Fill(PlotFileNames(directory));
  return true;
}

void FileListBox::Refresh() {
  const QString selected = FileName();
  Fill(PlotFileNames(directory_));
  if (!selected.isEmpty()) SelectFile(selected);
}

bool FileListBox::Lists(const QString& name) const { return EntryOf(name) != nullptr; }

QString FileListBox::FileName() const {
  const QList<QListWidgetItem*> selected = selectedItems();
  return selected.isEmpty() ? QString() : QDir(directory_).filePath(ListRowDelegate::NameOf(*selected.front()));
}

bool FileListBox::SelectFile(const QString& path) {
  if (ParentFolder(path) != QDir::cleanPath(directory_)) return false;
  QListWidgetItem* const entry = EntryOf(LastPart(path));
  if (entry == nullptr) return false;
  const QSignalBlocker quiet(this);
  setCurrentItem(entry);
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

// The names that show as they are, nearly all, need no second copy.
void FileListBox::Fill(const QStringList& names) {
  QStringList shown;
  shown.reserve(names.size());
  for (const QString& name : names) shown.append(DisplayName(name));
  const QSignalBlocker quiet(this);
  clear();
  addItems(shown);
  for (int row = 0; row < count(); ++row) {
    if (shown[row] != names[row]) item(row)->setData(ListRowDelegate::kNameRole, names[row]);
  }
}

QListWidgetItem* FileListBox::EntryOf(const QString& name) const {
  for (int row = 0; row < count(); ++row) {
    if (ListRowDelegate::NameOf(*item(row)) == name) return item(row);
  }
  return nullptr;
}

}  // namespace plt
