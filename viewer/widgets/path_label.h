// The label that shows a file's path: its caption is the whole path, drawn
// within the label's own rectangle and elided in the middle when it does not
// fit, so that the file's name stays in view; the tooltip holds the whole
// path. A page caption ("Page 2 of 5") may stand at its right end, whole,
// the path elided before it.
#pragma once

#include <QLabel>

namespace plt {

class PathLabel : public QLabel {
 public:
  PathLabel(const QString& caption, QWidget* parent);

  void SetPath(const QString& path);
  // An empty caption shows none.
  void SetPage(const QString& page);
  const QString& Page() const { return page_; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QString page_;
};

}  // namespace plt
