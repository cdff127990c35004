// The picture control: shows the 505 x 505 picture one to one. A click gives
// it the focus (it is no Tab stop); then it reports the arrow keys pressed
// (ArrowKeyPressed with Qt::Key_Left, _Right, _Up or _Down).
#pragma once

#include <QWidget>

#include "canvas.h"

namespace plt {

class PictureView : public QWidget {
  Q_OBJECT

 public:
  explicit PictureView(QWidget* parent);

  const Canvas& Picture() const { return picture_; }

  // The picture for drawing into; the view shows what is drawn at its next
  // repaint, when control returns to the event loop.
  Canvas& PictureToDraw();

 signals:
  void ArrowKeyPressed(int key);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  Canvas picture_;
};

}  // namespace plt
