/*
 * Paints the notes first, at the right end, then the path in the width that remains; the label's
 * text stays whole and only its drawn form is elided.
 */
#include "path_label.h"

#include <QPainter>
#include <QStyle>

namespace plt {

PathLabel::PathLabel(const QString& caption, QWidget* parent) : QLabel(caption, parent) {
  // Keeps QLabel from taking a path that looks like markup as rich text.
  setTextFormat(Qt::PlainText);
}

void PathLabel::SetPath(const QString& path) {
  setText(path);
  setToolTip(path);
}

void PathLabel::SetNotes(const QString& notes) {
  if (notes == notes_) return;
  notes_ = notes;
  update();
}

void PathLabel::paintEvent(QPaintEvent* /*event*/) {
  constexpr int kNotesGap = 6;  // between the path and the notes
  QRect area = contentsRect();
  QPainter painter(this);
  if (!notes_.isEmpty()) {
    style()->drawItemText(&painter, area, Qt::AlignRight | Qt::AlignVCenter, palette(), isEnabled(), notes_,
                          foregroundRole());
    // In an area 200 pixels wide, notes 60 wide leave the path 200 - 60 - 6 = 134.
    area.setRight(area.right() - fontMetrics().horizontalAdvance(notes_) - kNotesGap);
  }
  style()->drawItemText(&painter, area, static_cast<int>(alignment()), palette(), isEnabled(),
                        fontMetrics().elidedText(text(), Qt::ElideMiddle, area.width()), foregroundRole());
}

}  // namespace plt
