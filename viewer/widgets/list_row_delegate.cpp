/*
 * Gives rows one fixed height and shifts each right by its stored level, leaving the drawing
 * itself to the base delegate.
 */
#include "list_row_delegate.h"

namespace plt {

ListRowDelegate::ListRowDelegate(int row_height, QObject* parent)
    : QStyledItemDelegate(parent), row_height_(row_height) {}

QString ListRowDelegate::NameOf(const QListWidgetItem& item) {
  const QVariant name = item.data(kNameRole);
  return name.isValid() ? name.toString() : item.text();
}

void ListRowDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const {
  QStyleOptionViewItem indented = option;
  // Level 2 moves the left edge 14 pixels in while the right edge stays; an item with no level
  // converts to 0 and is not indented.
  indented.rect.setLeft(option.rect.left() + index.data(kLevelRole).toInt() * kIndentPerLevel);
  QStyledItemDelegate::paint(painter, indented, index);
}

QSize ListRowDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const {
  return {QStyledItemDelegate::sizeHint(option, index).width(), row_height_};
}

}  // namespace plt
