#include "picture_view.h"

#include <QImage>
#include <QKeyEvent>
#include <QPainter>

namespace plt {

PictureView::PictureView(QWidget* parent) : QWidget(parent) {
  setFixedSize(picture_.Width(), picture_.Height());
  setAttribute(Qt::WA_OpaquePaintEvent);
  setFocusPolicy(Qt::ClickFocus);
}

Canvas& PictureView::PictureToDraw() {
  update();
  return picture_;
}

void PictureView::paintEvent(QPaintEvent* /*event*/) {
  const QImage image(picture_.Bits(), picture_.Width(), picture_.Height(), picture_.Stride(),
                     QImage::Format_Grayscale8);
  QPainter(this).drawImage(0, 0, image);
}

void PictureView::keyPressEvent(QKeyEvent* event) {
  switch (event->key()) {
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Up:
    case Qt::Key_Down:
      emit ArrowKeyPressed(event->key());
      return;
    default:
      QWidget::keyPressEvent(event);
  }
}

}  // namespace plt
