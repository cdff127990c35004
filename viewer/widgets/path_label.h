// The label that shows a file's path: its caption is the whole path, drawn
// within the label's own rectangle and elided in the middle when it does not
// fit, so that the file's name stays in view; the tooltip holds the whole
// path.
#pragma once

#include <QLabel>

namespace plt {

class PathLabel : public QLabel {
 public:
  PathLabel(const QString& caption, QWidget* parent);

  void SetPath(const QString& path);

 protected:
  void paintEvent(QPaintEvent* event) override;
};

}  // namespace plt
