// The form's controls: how they look, where they lie and what the buttons
// say. The handlers are in form1.cpp.
#include "form1.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>

#include "directory_list_box.h"
#include "drive_combo_box.h"
#include "file_list_box.h"
#include "file_names.h"
#include "path_label.h"
#include "picture_view.h"
#include "plot_view.h"
#include "raised_panel.h"
#include "window_layout.h"

namespace plt {
namespace {

QFont TahomaFont(int pixel_size, bool bold) {
  QFont font("Tahoma");
  font.setPixelSize(pixel_size);
  font.setBold(bold);
  return font;
}

// The controls are placed by LayOut.
template <typename Widget>
Widget* Named(Widget* widget, const char* name) {
  widget->setObjectName(name);
  return widget;
}

QPushButton* NewButton(QWidget* parent, const char* name, const QString& caption) {
  return Named(new QPushButton(caption, parent), name);
}

QPushButton* NewPanButton(QWidget* parent, const char* name, const QString& caption) {
  QPushButton* button = NewButton(parent, name, caption);
  button->setFont(TahomaFont(13, true));
  button->setCursor(Qt::PointingHandCursor);
  return button;
}

}  // namespace

// The window's look, its controls and what its buttons say.
void TForm1::SetUpWindow() {
  setObjectName("Form1");
  // The scroll area itself takes no focus: it would be a Tab stop that shows
  // nothing.
  setFocusPolicy(Qt::NoFocus);
  setAcceptDrops(true);
  setWindowTitle("Предпросмотр файлов PLT");
  setFont(TahomaFont(11, false));
  setFrameShape(QFrame::NoFrame);
  viewport()->setBackgroundRole(QPalette::Button);
  viewport()->setAutoFillBackground(true);
  setWidgetResizable(true);
  setWidget(CreateClientArea());
  DescribeButtons();
  SetTabOrder();
}

// The client area follows the window's size, down to what its controls
// need; the controls follow the client area.
bool TForm1::eventFilter(QObject* watched, QEvent* event) {
  if (watched == widget() && event->type() == QEvent::Resize) LayOut();
  return QScrollArea::eventFilter(watched, event);
}

QWidget* TForm1::CreateClientArea() {
  auto* client = new QWidget;
  client->setBackgroundRole(QPalette::Button);
  client->setAutoFillBackground(true);
  CreateToolStrip(client);
  CreatePictureAndStrips(client);
  CreateFileLists(client);
  client->setMinimumSize(LeastClientSize());
  return client;
}

// The path, centred on the strip's height, ends short of the check box of
// the fitted view, which stands before the pan buttons.
void TForm1::CreateToolStrip(QWidget* client) {
  Panel1 = Named(new RaisedPanel(client), "Panel1");
  Label1 = Named(new PathLabel(" ", Panel1), "Label1");
  Label1->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  Button2 = NewButton(Panel1, "Button2", "Сохранить как BMP");
  CheckBox1 = Named(new QCheckBox("&Fit", Panel1), "CheckBox1");
  Button6 = NewPanButton(Panel1, "Button6", "<");
  Button7 = NewPanButton(Panel1, "Button7", ">");
  Button8 = NewPanButton(Panel1, "Button8", "/\\");
  Button9 = NewPanButton(Panel1, "Button9", "\\/");
  Button3 = NewButton(Panel1, "Button3", "Exit");
}

void TForm1::CreatePictureAndStrips(QWidget* client) {
  Panel4 = Named(new RaisedPanel(client), "Panel4");
  Panel3 = Named(new RaisedPanel(client), "Panel3");
  Image1 = Named(new PictureView(client), "Image1");
  Panel2 = Named(new RaisedPanel(client), "Panel2");
  Panel5 = Named(new RaisedPanel(client), "Panel5");
  Label2 = Named(new QLabel(client), "Label2");
  Label2->setTextFormat(Qt::PlainText);
}

void TForm1::CreateFileLists(QWidget* client) {
  DriveComboBox1 = Named(new DriveComboBox(client), "DriveComboBox1");
  DirectoryListBox1 =
      Named(new DirectoryListBox(DriveComboBox1->Drive(), CurrentFolder(), client), "DirectoryListBox1");
  FileListBox1 = Named(new FileListBox(client), "FileListBox1");
}

// A fitted picture of a new size is drawn again.
void TForm1::LayOut() {
  const WindowLayout layout = LayOutWindow(widget()->size(), plot_view_->IsFitted());
  const std::pair<QWidget*, QRect> places[] = {
      {Panel1, layout.Panel1},
      {Button2, layout.Button2},
      {Label1, layout.Label1},
      {CheckBox1, layout.CheckBox1},
      {Button6, layout.Button6},
      {Button7, layout.Button7},
      {Button8, layout.Button8},
      {Button9, layout.Button9},
      {Button3, layout.Button3},
      {Panel4, layout.Panel4},
      {Panel3, layout.Panel3},
      {Image1, layout.Image1},
      {Panel2, layout.Panel2},
      {Panel5, layout.Panel5},
      {Label2, layout.Label2},
      {DriveComboBox1, layout.DriveComboBox1},
      {DirectoryListBox1, layout.DirectoryListBox1},
      {FileListBox1, layout.FileListBox1},
  };
  for (const auto& [control, place] : places) control->setGeometry(place);
  Label2->setVisible(!layout.Label2.isEmpty());
  if (Image1->PictureIsStale()) plot_view_->RedrawSoon();
}

// The view's picture, the places of the controls and the check box follow
// the view chosen.
void TForm1::ChooseView(bool fitted) {
  plot_view_->SetFitted(fitted);
  CheckBox1->setChecked(fitted);
  LayOut();
}

// What each button does, for screen readers and, with its key, for its
// tooltip: the captions are symbols, and the save button's is Russian.
void TForm1::DescribeButtons() {
  const struct {
    QPushButton* button;
    QString name;
    QString key;  // empty for none
  } descriptions[] = {
      {Button2, tr("Save the picture as a BMP file"), tr("Ctrl+S")},
      {Button6, tr("Move the drawing 10 pixels left"), tr("Left arrow on the picture")},
      {Button7, tr("Move the drawing 10 pixels right"), tr("Right arrow on the picture")},
      {Button8, tr("Move the drawing 10 pixels up"), tr("Up arrow on the picture")},
      {Button9, tr("Move the drawing 10 pixels down"), tr("Down arrow on the picture")},
      {Button3, tr("Close the viewer"), {}},
  };
  for (const auto& [button, name, key] : descriptions) {
    button->setAccessibleName(name);
    button->setToolTip(key.isEmpty() ? name : tr("%1 (%2)").arg(name, key));
  }
}

void TForm1::SetTabOrder() {
  QWidget* const order[] = {Button2, Button3,   Button6,        Button7,           Button8,
                            Button9, CheckBox1, DriveComboBox1, DirectoryListBox1, FileListBox1};
  for (std::size_t i = 1; i < std::size(order); ++i) setTabOrder(order[i - 1], order[i]);
}

}  // namespace plt
