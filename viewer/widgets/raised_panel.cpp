/*
 * A frame filled from the palette's Button role, which SetColour replaces in a copy so that the
 * other roles stay.
 */
#include "raised_panel.h"

namespace plt {

RaisedPanel::RaisedPanel(QWidget* parent) : QFrame(parent) {
  setFrameStyle(QFrame::Panel | QFrame::Raised);
  setLineWidth(1);
  // Without this the background role is not filled in.
  setAutoFillBackground(true);
  setBackgroundRole(QPalette::Button);
}

void RaisedPanel::SetColour(const QColor& colour) {
  QPalette coloured = palette();
  coloured.setColor(QPalette::Button, colour);
  setPalette(coloured);
}

}  // namespace plt
