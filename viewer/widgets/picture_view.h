// The picture control: shows the 505 x 505 picture one to one.
#pragma once

#include <QWidget>

#include "canvas.h"

namespace plt {

class PictureView : public QWidget {
 public:
  explicit PictureView(QWidget* parent);

  const Canvas& Picture() const { return picture_; }

  // The picture for drawing into; the view shows what is drawn at its next
  // repaint, when control returns to the event loop.
  Canvas& PictureToDraw();

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  Canvas picture_;
};

}  // namespace plt
