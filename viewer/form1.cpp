/*
 * Builds the preview window at fixed pixel positions and connects its controls. A change of drive
 * goes to the directory list, a change of directory to the file list, and a change of file resets
 * the offsets and redraws; the pan buttons redraw the same file with a direction. The handlers
 * share state_, which holds the plot's path, the offsets and the decimal separator. Redrawing is
 * handed to RedrawPreviewInParallel together with the form itself.
 */
#include "form1.h"

#include <QDir>
#include <QEvent>
#include <QLabel>
#include <QPushButton>

#include "bmp_file_name.h"
#include "decimal_separator.h"
#include "directory_list_box.h"
#include "drive_combo_box.h"
#include "file_list_box.h"
#include "parallel_redraw.h"
#include "raised_panel.h"
#include "picture_view.h"
#include "save_bitmap.h"
#include "save_picture_dialog.h"

namespace plt {
namespace {

constexpr QPoint kWindowPosition(245, 126);
// The client area of a 645 x 576 window with a 4-pixel sizing border and a
// 19-pixel caption bar.
constexpr QSize kClientSize(637, 549);

QFont TahomaFont(int pixel_size, bool bold) {
  QFont font("Tahoma");
  font.setPixelSize(pixel_size);
  font.setBold(bold);
  return font;
}

// Returns the widget in its own type, so that creating, naming and placing it fit in one
// assignment to a member of that type.
template <typename Widget>
Widget* Placed(Widget* widget, const char* name, const QRect& geometry) {
  widget->setObjectName(name);
  widget->setGeometry(geometry);
  return widget;
}

QPushButton* NewButton(QWidget* parent, const char* name, const QString& caption,
                       const QRect& geometry) {
  return Placed(new QPushButton(caption, parent), name, geometry);
}

// The buttons are 25 pixels wide but their callers place them 24 apart (328, 352, 376, 400), so
// neighbours share a one-pixel edge.
QPushButton* NewPanButton(QWidget* parent, const char* name, const QString& caption, int left) {
  QPushButton* button = NewButton(parent, name, caption, QRect(left, 0, 25, 25));
  button->setFont(TahomaFont(13, true));
  button->setCursor(Qt::PointingHandCursor);
  return button;
}

}  // namespace

TForm1::TForm1() {
  setObjectName("Form1");
  setWindowTitle("Предпросмотр файлов PLT");
  setFont(TahomaFont(11, false));
  // Without a frame the viewport gets the whole size set below.
  setFrameShape(QFrame::NoFrame);
  viewport()->setBackgroundRole(QPalette::Button);
  viewport()->setAutoFillBackground(true);
  // The scroll area takes ownership of the client area and, through it, of the controls inside.
  // The tab order and the connections need these controls, so they must be created first.
  setWidget(CreateClientArea());
  SetTabOrder();
  ConnectHandlers();
  move(kWindowPosition);
  // 645 - 2 * 4 = 637 and 576 - 2 * 4 - 19 = 549. This exceeds the client area's 633 x 542, so
  // scroll bars appear only when the window is made smaller.
  resize(kClientSize);
  // Must be set before the first file list change below, which may lead to a redraw that takes
  // state_.
  state_.decimal_separator = LocaleDecimalSeparator();
  // The file list fills itself with the current directory's plot files and
  // reports that nothing is selected, which starts the view.
  DirectoryListBox1Change();
}

Canvas& TForm1::Picture() { return Image1->PictureToDraw(); }

void TForm1::ShowPlotPath(const std::string& path) {
  Label1->setText(QFile::decodeName(QByteArray::fromStdString(path)));
  // The label is created 3 pixels wide and has no layout, so it must be resized to fit each new
  // path.
  Label1->adjustSize();
}

void TForm1::ColourStrip(EdgeStrip strip, StripColour colour) {
  RaisedPanel* const panels[] = {Panel2, Panel3, Panel4, Panel5};  // in EdgeStrip order
  // Any colour other than red returns the strip to the palette's button colour, which is also the
  // background around it.
  panels[static_cast<int>(strip)]->SetColour(
      colour == StripColour::Red ? QColor(Qt::red) : palette().color(QPalette::Button));
}

void TForm1::changeEvent(QEvent* event) {
  if (event->type() == QEvent::LocaleChange) {
    // Only the stored separator changes here; the picture on show is not redrawn.
    state_.decimal_separator = LocaleDecimalSeparator();
  }
  QScrollArea::changeEvent(event);
}

QWidget* TForm1::CreateClientArea() {
  auto* client = new QWidget;
  client->setBackgroundRole(QPalette::Button);
  client->setAutoFillBackground(true);
  CreateToolStrip(client);
  CreatePictureAndStrips(client);
  CreateFileLists(client);
  // QRect's bottom right is the last pixel inside, hence the + 1. The lists end at 520 + 113 = 633
  // and the lowest strip at 537 + 5 = 542, so the area becomes 633 x 542. The children must all be
  // placed by now, or the size would come out too small.
  client->setFixedSize(client->childrenRect().bottomRight().x() + 1,
                       client->childrenRect().bottomRight().y() + 1);
  return client;
}

void TForm1::CreateToolStrip(QWidget* client) {
  Panel1 = Placed(new RaisedPanel(client), "Panel1", QRect(0, 0, 513, 25));
  // Created first so that the buttons stay on top of a long path.
  Label1 = Placed(new QLabel(" ", Panel1), "Label1", QRect(128, 0, 3, 13));
  // Keeps a path that contains markup characters from being shown as rich text.
  Label1->setTextFormat(Qt::PlainText);
  Button2 = NewButton(Panel1, "Button2", "Сохранить как BMP", QRect(8, 0, 113, 25));
  Button6 = NewPanButton(Panel1, "Button6", "<", 328);
  Button7 = NewPanButton(Panel1, "Button7", ">", 352);
  Button8 = NewPanButton(Panel1, "Button8", "/\\", 376);
  Button9 = NewPanButton(Panel1, "Button9", "\\/", 400);
  Button3 = NewButton(Panel1, "Button3", "Exit", QRect(432, 0, 81, 25));
}

void TForm1::CreatePictureAndStrips(QWidget* client) {
  // The strips frame the picture, which covers x 8 to 512 and y 32 to 536. Panel4 ends right above
  // it (27 + 5 = 32) and Panel5 starts right below (32 + 505 = 537), while Panel3 and Panel2 each
  // leave one pixel free at the sides.
  Panel4 = Placed(new RaisedPanel(client), "Panel4", QRect(8, 27, 505, 5));
  Panel3 = Placed(new RaisedPanel(client), "Panel3", QRect(2, 32, 5, 505));
  Image1 = Placed(new PictureView(client), "Image1", QRect(8, 32, 505, 505));
  Panel2 = Placed(new RaisedPanel(client), "Panel2", QRect(514, 32, 5, 505));
  Panel5 = Placed(new RaisedPanel(client), "Panel5", QRect(8, 537, 505, 5));
}

void TForm1::CreateFileLists(QWidget* client) {
  // Created before the directory list, whose constructor takes the drive selected here.
  DriveComboBox1 = Placed(new DriveComboBox(client), "DriveComboBox1", QRect(520, 0, 113, 19));
  DirectoryListBox1 =
      Placed(new DirectoryListBox(DriveComboBox1->Drive(), QDir::currentPath(), client),
             "DirectoryListBox1", QRect(520, 32, 113, 241));
  FileListBox1 = Placed(new FileListBox(client), "FileListBox1", QRect(520, 280, 113, 257));
  SavePictureDialog1 = new SavePictureDialog(this);
  SavePictureDialog1->setObjectName("SavePictureDialog1");
}

void TForm1::SetTabOrder() {
  QWidget* const order[] = {Button2, Button3,        Button6,           Button7,     Button8,
                            Button9, DriveComboBox1, DirectoryListBox1, FileListBox1};
  // Links each control to the one before it, so the loop starts at 1; a new control needs only a
  // place in the array.
  for (std::size_t i = 1; i < std::size(order); ++i) setTabOrder(order[i - 1], order[i]);
}

void TForm1::ConnectHandlers() {
  connect(Button2, &QPushButton::clicked, this, &TForm1::Button2Click);
  connect(Button3, &QPushButton::clicked, this, &TForm1::Button3Click);
  connect(Button6, &QPushButton::clicked, this, &TForm1::Button6Click);
  connect(Button7, &QPushButton::clicked, this, &TForm1::Button7Click);
  connect(Button8, &QPushButton::clicked, this, &TForm1::Button8Click);
  connect(Button9, &QPushButton::clicked, this, &TForm1::Button9Click);
  // The new index is dropped, as the handler asks the combo box for its drive instead.
  connect(DriveComboBox1, &QComboBox::currentIndexChanged, this, &TForm1::DriveComboBox1Change);
  connect(DirectoryListBox1, &DirectoryListBox::Changed, this, &TForm1::DirectoryListBox1Change);
  connect(FileListBox1, &FileListBox::Changed, this, &TForm1::FileListBox1Change);
}

void TForm1::Button2Click() {
  const QString path = SavePictureDialog1->ChooseFileName();
  // An empty path means that there is no file to write, so the picture is not saved.
  if (path.isEmpty()) return;
  SavePictureAsBmp(Image1->Picture(), WithBmpExtension(path));
}

void TForm1::Button3Click() { close(); }

void TForm1::Button6Click() { Pan(PanDirection::Left); }
void TForm1::Button7Click() { Pan(PanDirection::Right); }
void TForm1::Button8Click() { Pan(PanDirection::Up); }
void TForm1::Button9Click() { Pan(PanDirection::Down); }

void TForm1::DriveComboBox1Change() { DirectoryListBox1->SetDrive(DriveComboBox1->Drive()); }

void TForm1::DirectoryListBox1Change() {
  // FileListBox1Change is not called from here; it runs when the file list reports a change.
  FileListBox1->SetDirectory(DirectoryListBox1->Directory());
}

void TForm1::FileListBox1Change() {
  // The offsets belong to the previous plot; kept, they would shift the new one.
  state_.OffsetX = 0;
  state_.OffsetY = 0;
  // Cleared before the test for an empty path, so that the old plot also disappears when no file
  // is selected.
  ClearPicture(Picture());
  // Stored as the file system's bytes; ShowPlotPath decodes such bytes again for display.
  state_.PlotPath = QFile::encodeName(FileListBox1->FileName()).toStdString();
  if (state_.PlotPath.empty()) return;
  RedrawPreviewInParallel(state_, *this, PanDirection::None);
}

// With no file chosen there is nothing to read: the picture stays white and
// the label shows the empty path.
void TForm1::Pan(PanDirection step) {
  ClearPicture(Picture());
  if (state_.PlotPath.empty()) {
    ShowPlotPath(state_.PlotPath);
    return;
  }
  // The offsets are not changed here: the step goes to the redraw along with the state.
  RedrawPreviewInParallel(state_, *this, step);
}

}  // namespace plt
