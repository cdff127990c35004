#include "picture_view.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include <QImage>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QWheelEvent>

namespace plt {
namespace {

constexpr double kWheelNotch = 120;  // angle delta of one notch of a wheel

// The pixel that holds a picture position.
QPoint PixelAt(const QPointF& position) {
  return QPoint(static_cast<int>(std::floor(position.x())), static_cast<int>(std::floor(position.y())));
}

// The picture's palette as a colour table: its bytes are indices into it.
QList<QRgb> ColourTable(const Palette& palette) {
  QList<QRgb> table(256);
  for (int index = 0; index < 256; ++index) {
    const Rgb colour = palette.ColourOf(static_cast<std::uint8_t>(index));
    table[index] = qRgb(colour.red, colour.green, colour.blue);
  }
  return table;
}

}  // namespace

PictureView::PictureView(QWidget* parent) : QWidget(parent) {
  setAttribute(Qt::WA_OpaquePaintEvent);
  setFocusPolicy(Qt::ClickFocus);
  setMouseTracking(true);
}

void PictureView::SetFitted(bool fitted) { fitted_ = fitted; }

QSize PictureView::PixelSize() const {
  if (!fitted_) return QSize(PictureSize, PictureSize);
  return QSize(std::max(1, qRound(width() * devicePixelRatioF())), std::max(1, qRound(height() * devicePixelRatioF())));
}

bool PictureView::PictureIsStale() const { return PixelSize() != QSize(picture_.Width(), picture_.Height()); }

Canvas& PictureView::PictureToDraw() {
  if (PictureIsStale()) picture_ = Canvas(PixelSize().width(), PixelSize().height());
  update();
  return picture_;
}

double PictureView::PixelsPerPoint() const { return fitted_ ? devicePixelRatioF() : 1.0; }

QPointF PictureView::PicturePosition(const QPointF& point) const { return point * PixelsPerPoint(); }

// The fitted picture is drawn one to one in the screen's pixels; until it is
// drawn again at a new size, what it does not cover is white.
void PictureView::paintEvent(QPaintEvent* /*event*/) {
  if (PictureIsStale()) emit PixelSizeChanged();
  QImage image(picture_.Bits(), picture_.Width(), picture_.Height(), picture_.Stride(), QImage::Format_Indexed8);
  image.setColorTable(ColourTable(picture_.palette()));
  image.setDevicePixelRatio(PixelsPerPoint());
  QPainter painter(this);
  const QRectF shown(QPointF(0, 0), image.deviceIndependentSize());
  if (!shown.contains(QRectF(rect()))) painter.fillRect(rect(), Qt::white);
  painter.drawImage(QPointF(0, 0), image);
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

// Without Ctrl the wheel goes to the window, which scrolls it when it is
// smaller than its controls.
void PictureView::wheelEvent(QWheelEvent* event) {
  if (!event->modifiers().testFlag(Qt::ControlModifier) || event->angleDelta().y() == 0) {
    event->ignore();
    return;
  }
  emit ZoomWheelTurned(event->angleDelta().y() / kWheelNotch, PixelAt(PicturePosition(event->position())));
}

void PictureView::mousePressEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton) drag_from_ = PicturePosition(event->position());
  QWidget::mousePressEvent(event);
}

void PictureView::mouseMoveEvent(QMouseEvent* event) {
  const QPointF at = PicturePosition(event->position());
  emit PointerMoved(PixelAt(at));
  if (!event->buttons().testFlag(Qt::LeftButton)) return;
  const QPointF moved = at - std::exchange(drag_from_, at);
  emit Dragged(moved.x(), moved.y());
}

void PictureView::leaveEvent(QEvent* event) {
  emit PointerLeft();
  QWidget::leaveEvent(event);
}

}  // namespace plt
