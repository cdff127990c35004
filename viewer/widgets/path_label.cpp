#include "path_label.h"

#include <QPainter>
#include <QStyle>

namespace plt {

PathLabel::PathLabel(const QString& caption, QWidget* parent) : QLabel(caption, parent) {
  setTextFormat(Qt::PlainText);
}

void PathLabel::SetPath(const QString& path) {
  setText(path);
  setToolTip(path);
}

void PathLabel::SetPage(const QString& page) {
  if (page == page_) return;
  page_ = page;
  update();
}

void PathLabel::paintEvent(QPaintEvent* /*event*/) {
  constexpr int kPageGap = 6;  // between the path and the page caption
  QRect area = contentsRect();
  QPainter painter(this);
  if (!page_.isEmpty()) {
    style()->drawItemText(&painter, area, Qt::AlignRight | Qt::AlignVCenter, palette(), isEnabled(), page_,
                          foregroundRole());
    area.setRight(area.right() - fontMetrics().horizontalAdvance(page_) - kPageGap);
  }
  style()->drawItemText(&painter, area, static_cast<int>(alignment()), palette(), isEnabled(),
                        fontMetrics().elidedText(text(), Qt::ElideMiddle, area.width()), foregroundRole());
}

}  // namespace plt
