#include "picture_view.h"

#include <QImage>
#include <QPainter>

namespace plt {

PictureView::PictureView(QWidget* parent) : QWidget(parent) {
  setFixedSize(Canvas::kSize, Canvas::kSize);
  setAttribute(Qt::WA_OpaquePaintEvent);
}

Canvas& PictureView::PictureToDraw() {
  update();
  return picture_;
}

void PictureView::paintEvent(QPaintEvent* /*event*/) {
  const QImage image(picture_.Bits(), Canvas::kSize, Canvas::kSize, Canvas::kStride, QImage::Format_Grayscale8);
  QPainter(this).drawImage(0, 0, image);
}

}  // namespace plt
