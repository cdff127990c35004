/*
 * Computes the rectangles of the window's controls from the client size alone, touching no widget.
 * The gain over the first client size is split between the lists and the picture; the tool strip
 * and the strips round the picture then follow the picture's size, not the window's. The least
 * client size comes from the same calculation, so the two cannot drift apart.
 */
#include "window_layout.h"

#include <algorithm>

#include "picture_geometry.h"

namespace plt {
namespace {

constexpr int kPictureLeft = 8;
constexpr int kPictureTop = 32;
constexpr int kFirstPicture = PictureSize;  // the picture's side at the first size, the fixed view's always
constexpr int kStripWidth = 5;
constexpr int kStatusGap = 2;  // between the bottom strip and the status line
constexpr int kStatusHeight = 14;
constexpr int kListsLeft = 520;  // at the first size
constexpr int kListsWidth = 113;

// `gained` is the picture's extra width: Label1 absorbs it and the controls right of it shift, so
// Button3 still ends at the panel's right edge (432 + 81 = 513).
void LayOutToolStrip(WindowLayout& layout, int gained) {
  layout.Panel1 = QRect(0, 0, 513 + gained, 25);
  layout.Button2 = QRect(8, 0, 113, 25);
  layout.Label1 = QRect(128, 0, 146 + gained, 25);
  layout.CheckBox1 = QRect(278 + gained, 0, 46, 25);
  layout.Button6 = QRect(328 + gained, 0, 25, 25);
  layout.Button7 = QRect(352 + gained, 0, 25, 25);
  layout.Button8 = QRect(376 + gained, 0, 25, 25);
  layout.Button9 = QRect(400 + gained, 0, 25, 25);
  layout.Button3 = QRect(432 + gained, 0, 81, 25);
}

void LayOutPicture(WindowLayout& layout, QSize picture) {
  layout.Image1 = QRect(QPoint(kPictureLeft, kPictureTop), picture);
  layout.Panel4 = QRect(kPictureLeft, kPictureTop - kStripWidth, picture.width(), kStripWidth);
  layout.Panel3 = QRect(kPictureLeft - 1 - kStripWidth, kPictureTop, kStripWidth, picture.height());
  // QRect::right() is the last column inside, so + 2 leaves one column free, matching the - 1 of
  // Panel3.
  layout.Panel2 = QRect(layout.Image1.right() + 2, kPictureTop, kStripWidth, picture.height());
  layout.Panel5 = QRect(kPictureLeft, layout.Image1.bottom() + 1, picture.width(), kStripWidth);
}

// The drive selector keeps its height; the folder list takes half the
// height gained, the file list the other half.
void LayOutLists(WindowLayout& layout, int left, int width, int gained_height) {
  // An odd pixel goes to the file list: a gain of 5 is split 2 and 3, keeping the 7-pixel gap
  // between the lists.
  const int folders_gained = gained_height / 2;
  layout.DriveComboBox1 = QRect(left, 0, width, 19);
  layout.DirectoryListBox1 = QRect(left, 32, width, 241 + folders_gained);
  layout.FileListBox1 = QRect(left, 280 + folders_gained, width, 257 + gained_height - folders_gained);
}

}  // namespace

WindowLayout LayOutWindow(QSize client, bool fitted) {
  // Clamped at zero, so a smaller client area gets the first layout rather than shrunken controls.
  const int gained_width = std::max(0, client.width() - kFirstClientSize.width());
  const int gained_height = std::max(0, client.height() - kFirstClientSize.height());
  const int lists_gained = gained_width / 4;
  // Needs 16 gained pixels, so taking the line's room never makes the picture lower than at first.
  const bool status_shown = fitted && gained_height >= kStatusGap + kStatusHeight;
  const QSize picture = fitted ? QSize(kFirstPicture + gained_width - lists_gained,
                                       kFirstPicture + gained_height - (status_shown ? kStatusGap + kStatusHeight : 0))
                               : QSize(kFirstPicture, kFirstPicture);
  WindowLayout layout;
  LayOutToolStrip(layout, picture.width() - kFirstPicture);
  LayOutPicture(layout, picture);
  if (status_shown) {
    layout.Label2 = QRect(kPictureLeft, layout.Panel5.bottom() + 1 + kStatusGap, picture.width(), kStatusHeight);
  }
  // With 100 pixels gained, the lists start at 595 and are 138 wide, ending 100 further right than
  // at first.
  LayOutLists(layout, kListsLeft + gained_width - lists_gained, kListsWidth + lists_gained, gained_height);
  return layout;
}

QSize LeastClientSize() {
  const WindowLayout first = LayOutWindow(kFirstClientSize, false);
  const QRect all = first.Panel1 | first.Panel3 | first.Panel5 | first.Panel2 | first.DriveComboBox1 |
                    first.DirectoryListBox1 | first.FileListBox1;
  return QSize(all.right() + 1, all.bottom() + 1);
}

}  // namespace plt
