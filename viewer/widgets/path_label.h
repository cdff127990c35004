// The label that shows a file's path: its caption is the whole path, drawn
// within the label's own rectangle and elided in the middle when it does not
// fit, so that the file's name stays in view; the tooltip holds the whole
// path. Notes on the plot ("Page 2 of 5", "Nothing drawn") may stand at its
// right end, whole, the path elided before them.
#pragma once

#include <QLabel>

namespace plt {

class PathLabel : public QLabel {
 public:
  PathLabel(const QString& caption, QWidget* parent);

  void SetPath(const QString& path);
  // Empty notes show none.
  void SetNotes(const QString& notes);
  const QString& Notes() const { return notes_; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QString notes_;
};

}  // namespace plt
