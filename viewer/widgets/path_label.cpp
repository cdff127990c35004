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

void PathLabel::paintEvent(QPaintEvent* /*event*/) {
  const QRect area = contentsRect();
  QPainter painter(this);
  style()->drawItemText(&painter, area, static_cast<int>(alignment()), palette(), isEnabled(),
                        fontMetrics().elidedText(text(), Qt::ElideMiddle, area.width()), foregroundRole());
}

}  // namespace plt
