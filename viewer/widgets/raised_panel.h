// A panel: a rectangle in one colour with a raised bevel one pixel wide.
#pragma once

#include <QFrame>

namespace plt {

class RaisedPanel : public QFrame {
 public:
  // Starts in the button-face colour of the palette.
  explicit RaisedPanel(QWidget* parent);

  void SetColour(const QColor& colour);
};

}  // namespace plt
