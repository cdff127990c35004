// The picture control. In the fixed view it shows the 505 x 505 picture one
// to one (scaled up with the screen). In the fitted view its picture is as
// large as the control, in the screen's own pixels, so that it stays crisp
// at any scale. A click gives it the focus (it is no Tab stop); then it
// reports the arrow keys pressed (ArrowKeyPressed with Qt::Key_Left,
// _Right, _Up or _Down). It reports turns of the wheel with Ctrl held, drags
// with the left button and where the pointer is, in the picture's pixels
// (device pixels in the fitted view, the pixel's centre at whole numbers);
// it acts on none of them.
#pragma once

#include <QPoint>
#include <QPointF>
#include <QSize>
#include <QWidget>

#include "canvas.h"

namespace plt {

class PictureView : public QWidget {
  Q_OBJECT

 public:
  explicit PictureView(QWidget* parent);

  const Canvas& Picture() const { return picture_; }

  // Chooses the view: the fixed one keeps the 505 x 505 picture, the fitted
  // one takes the control's size from the next PictureToDraw on.
  void SetFitted(bool fitted);
  bool IsFitted() const { return fitted_; }

  // The size the picture takes at the next PictureToDraw, in its pixels.
  QSize PixelSize() const;
  // Whether the picture has another size than PixelSize: it must be drawn
  // anew to fit the control.
  bool PictureIsStale() const;

  // The picture for drawing into, made anew, white, when it has not the
  // size that PixelSize gives; the view shows what is drawn at its next
  // repaint, when control returns to the event loop.
  Canvas& PictureToDraw();

 signals:
  void ArrowKeyPressed(int key);
  // The wheel turned by `steps` notches (a fraction for fine wheels;
  // positive away from the user) with Ctrl held, over the picture's pixel
  // `at`.
  void ZoomWheelTurned(double steps, QPoint at);
  // The pointer moved by (`dx`, `dy`) pixels with the left button held.
  void Dragged(double dx, double dy);
  // The pointer is over the picture's pixel `at`, or has left the picture.
  void PointerMoved(QPoint at);
  void PointerLeft();
  // A repaint found the fitted picture of another size than the control's
  // pixels, as when the window moves to a screen of another scale.
  void PixelSizeChanged();

 protected:
  void paintEvent(QPaintEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void wheelEvent(QWheelEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void leaveEvent(QEvent* event) override;

 private:
  // The picture's pixels to one of the control's.
  double PixelsPerPoint() const;
  // The picture's position under the control's position `point`.
  QPointF PicturePosition(const QPointF& point) const;

  bool fitted_ = false;
  Canvas picture_;
  QPointF drag_from_;  // the picture position of the last drag event
};

}  // namespace plt
