// Draws the rows of a file-system list at a fixed height, each indented by
// the level stored in its item.

#pragma once

#include <QListWidgetItem>
#include <QStyledItemDelegate>

namespace plt {

class ListRowDelegate : public QStyledItemDelegate {
 public:
  // The item data role that holds a row's indentation level (an int).
  static constexpr int kLevelRole = Qt::UserRole + 1;
  // The item data role that holds a row's name, every byte kept, where it
  // differs from the row's text.
  static constexpr int kNameRole = Qt::UserRole + 2;

  // The name of the row of `item`.
  static QString NameOf(const QListWidgetItem& item);

  ListRowDelegate(int row_height, QObject* parent);

  void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
  QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

 private:
  static constexpr int kIndentPerLevel = 7;  // pixels
  int row_height_;
};

}  // namespace plt
