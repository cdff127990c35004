// Where the window's controls lie for the size of its client area. At the
// window's first size every control has its place of old; in a larger
// window the lists take a quarter of the width gained, and all the height,
// at the right side. The fixed view's picture and strips keep their places;
// the fitted view's picture takes the rest of the room, with its strips
// around it, the tool strip's right part following its right side, and a
// status line under it once the window is a line taller than at first.
#pragma once

#include <QRect>
#include <QSize>

namespace plt {

// The client area of the window at its first size: 645 x 576 with a
// 4-pixel sizing border and a 19-pixel caption bar.
inline constexpr QSize kFirstClientSize(637, 549);

// Named after the controls they place.
struct WindowLayout {
  // In the client area.
  QRect Panel1;
  QRect Panel4;
  QRect Panel3;
  QRect Image1;
  QRect Panel2;
  QRect Panel5;
  QRect Label2;  // the status line; empty where it has no room
  QRect DriveComboBox1;
  QRect DirectoryListBox1;
  QRect FileListBox1;
  // In Panel1.
  QRect Button2;
  QRect Label1;
  QRect CheckBox1;
  QRect Button6;
  QRect Button7;
  QRect Button8;
  QRect Button9;
  QRect Button3;
};

WindowLayout LayOutWindow(QSize client, bool fitted);

// The least client area that holds every control; below it the window
// scrolls.
QSize LeastClientSize();

}  // namespace plt
