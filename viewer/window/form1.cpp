#include "form1.h"

#include <filesystem>
#include <optional>
#include <utility>

#include <QCheckBox>
#include <QDir>
#include <QFileInfo>
#include <QPushButton>
#include <QTimer>

#include "busy_cursor.h"
#include "directory_list_box.h"
#include "drive_combo_box.h"
#include "error_box.h"
#include "file_list_box.h"
#include "redraw_threads.h"
#include "path_label.h"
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

bool FileIsAtLeast(const std::string& path, std::uintmax_t size) {
  std::error_code error;
  const std::uintmax_t file_size = std::filesystem::file_size(path, error);
  return !error && file_size >= size;
}

QFont TahomaFont(int pixel_size, bool bold) {
  QFont font("Tahoma");
  font.setPixelSize(pixel_size);
  font.setBold(bold);
  return font;
}

template <typename Widget>
Widget* Placed(Widget* widget, const char* name, const QRect& geometry) {
  widget->setObjectName(name);
  widget->setGeometry(geometry);
  return widget;
}

QPushButton* NewButton(QWidget* parent, const char* name, const QString& caption, const QRect& geometry) {
  return Placed(new QPushButton(caption, parent), name, geometry);
}

QPushButton* NewPanButton(QWidget* parent, const char* name, const QString& caption, int left) {
  QPushButton* button = NewButton(parent, name, caption, QRect(left, 0, 25, 25));
  button->setFont(TahomaFont(13, true));
  button->setCursor(Qt::PointingHandCursor);
  return button;
}

}  // namespace

TForm1::TForm1(std::uintmax_t long_redraw_file_size) : long_redraw_file_size_(long_redraw_file_size) {
  setObjectName("Form1");
  setWindowTitle("Предпросмотр файлов PLT");
  setFont(TahomaFont(11, false));
  setFrameShape(QFrame::NoFrame);
  viewport()->setBackgroundRole(QPalette::Button);
  viewport()->setAutoFillBackground(true);
  setWidget(CreateClientArea());
  SetTabOrder();
  ConnectHandlers();
  move(kWindowPosition);
  resize(kClientSize);
  // The directory list is filled, then the file list with the current
  // directory's plot files and nothing selected, which starts the view.
  RunHandler([this] {
    DirectoryListBox1->FillAtStart();
    DirectoryListBox1Change();
  });
}

Canvas& TForm1::Picture() { return Image1->PictureToDraw(); }

void TForm1::ShowPlotPath(const std::string& path) {
  Label1->SetPath(QFile::decodeName(QByteArray::fromStdString(path)));
}

// An edge reached is shown red, every other in the button-face colour.
void TForm1::ShowEdgeStrips(const TEdgeFlags& reached) {
  const QColor face = palette().color(QPalette::Button);
  for (const auto& [panel, side] :
       {std::pair{Panel2, reached.Right}, {Panel3, reached.Left}, {Panel4, reached.Top}, {Panel5, reached.Bottom}}) {
    panel->SetColour(side ? QColor(Qt::red) : face);
  }
}

// The lists' handlers run as plain calls, so that an error ends the opening
// where it happens. They run also when a list did not move, so that lists
// left apart by an earlier error come together again.
void TForm1::OpenFile(const QString& path) {
  const QFileInfo file(path);
  const QString folder = file.absolutePath();
  if (QFileInfo(folder).isDir()) {
    DriveComboBox1->SelectDriveOf(folder);
    DriveComboBox1Change();
    DirectoryListBox1->OpenDirectory(folder);
    DirectoryListBox1Change();
  }
  if (FileListBox1->SelectFile(file.absoluteFilePath())) {
    FileListBox1Change();
  } else {
    ShowPlot(file.absoluteFilePath());
  }
}

void TForm1::ShowAndOpen(const QString& file) {
  show();
  if (file.isEmpty()) return;
  QTimer::singleShot(0, this, [this, file] { RunHandler([&] { OpenFile(file); }); });
}

QWidget* TForm1::CreateClientArea() {
  auto* client = new QWidget;
  client->setBackgroundRole(QPalette::Button);
  client->setAutoFillBackground(true);
  CreateToolStrip(client);
  CreatePictureAndStrips(client);
  CreateFileLists(client);
  client->setFixedSize(client->childrenRect().bottomRight().x() + 1, client->childrenRect().bottomRight().y() + 1);
  return client;
}

void TForm1::CreateToolStrip(QWidget* client) {
  Panel1 = Placed(new RaisedPanel(client), "Panel1", QRect(0, 0, 513, 25));
  // The path ends short of the pan buttons.
  Label1 = Placed(new PathLabel(" ", Panel1), "Label1", QRect(128, 0, 196, 13));
  Button2 = NewButton(Panel1, "Button2", "Сохранить как BMP", QRect(8, 0, 113, 25));
  Button6 = NewPanButton(Panel1, "Button6", "<", 328);
  Button7 = NewPanButton(Panel1, "Button7", ">", 352);
  Button8 = NewPanButton(Panel1, "Button8", "/\\", 376);
  Button9 = NewPanButton(Panel1, "Button9", "\\/", 400);
  Button3 = NewButton(Panel1, "Button3", "Exit", QRect(432, 0, 81, 25));
  // The choice of the fitted view takes the free row under the path label,
  // so that every other control keeps its place and the label its width.
  CheckBox1 = Placed(new QCheckBox("&Fit", Panel1), "CheckBox1", QRect(128, 12, 48, 13));
}

void TForm1::CreatePictureAndStrips(QWidget* client) {
  Panel4 = Placed(new RaisedPanel(client), "Panel4", QRect(8, 27, 505, 5));
  Panel3 = Placed(new RaisedPanel(client), "Panel3", QRect(2, 32, 5, 505));
  Image1 = Placed(new PictureView(client), "Image1", QRect(8, 32, 505, 505));
  Panel2 = Placed(new RaisedPanel(client), "Panel2", QRect(514, 32, 5, 505));
  Panel5 = Placed(new RaisedPanel(client), "Panel5", QRect(8, 537, 505, 5));
}

void TForm1::CreateFileLists(QWidget* client) {
  DriveComboBox1 = Placed(new DriveComboBox(client), "DriveComboBox1", QRect(520, 0, 113, 19));
  DirectoryListBox1 = Placed(new DirectoryListBox(DriveComboBox1->Drive(), QDir::currentPath(), client),
                             "DirectoryListBox1", QRect(520, 32, 113, 241));
  FileListBox1 = Placed(new FileListBox(client), "FileListBox1", QRect(520, 280, 113, 257));
}

void TForm1::SetTabOrder() {
  QWidget* const order[] = {Button2, Button3,   Button6,        Button7,           Button8,
                            Button9, CheckBox1, DriveComboBox1, DirectoryListBox1, FileListBox1};
  for (std::size_t i = 1; i < std::size(order); ++i) setTabOrder(order[i - 1], order[i]);
}

void TForm1::ConnectHandlers() {
  ConnectHandler(Button2, &QPushButton::clicked, &TForm1::Button2Click);
  ConnectHandler(Button3, &QPushButton::clicked, &TForm1::Button3Click);
  ConnectHandler(Button6, &QPushButton::clicked, &TForm1::Button6Click);
  ConnectHandler(Button7, &QPushButton::clicked, &TForm1::Button7Click);
  ConnectHandler(Button8, &QPushButton::clicked, &TForm1::Button8Click);
  ConnectHandler(Button9, &QPushButton::clicked, &TForm1::Button9Click);
  ConnectHandler(CheckBox1, &QCheckBox::clicked, &TForm1::CheckBox1Click);
  ConnectHandler(DriveComboBox1, &DriveComboBox::Changed, &TForm1::DriveComboBox1Change);
  ConnectHandler(DirectoryListBox1, &DirectoryListBox::OpenRequested, &TForm1::DirectoryListBox1Open);
  ConnectHandler(FileListBox1, &FileListBox::Changed, &TForm1::FileListBox1Change);
}

// Each event runs its handler to the end; errors end at this edge.
template <typename Sender, typename Signal, typename... Arguments>
void TForm1::ConnectHandler(Sender* sender, Signal signal, void (TForm1::*handler)(Arguments...)) {
  connect(sender, signal, this,
          [this, handler](Arguments... arguments) { RunHandler([&] { (this->*handler)(arguments...); }); });
}

// The dialog lives only while it is open, so that it reads no folder before
// the user asks to save.
void TForm1::Button2Click() {
  SavePictureDialog SavePictureDialog1(this);
  SavePictureDialog1.setObjectName("SavePictureDialog1");
  const QString path = SavePictureDialog1.ChooseFileName();
  if (path.isEmpty()) return;
  SavePictureAsBmp(Image1->Picture(), WithBmpExtension(path));
}

void TForm1::Button3Click() { close(); }

void TForm1::Button6Click() { Pan(PanDirection::kLeft); }
void TForm1::Button7Click() { Pan(PanDirection::kRight); }
void TForm1::Button8Click() { Pan(PanDirection::kUp); }
void TForm1::Button9Click() { Pan(PanDirection::kDown); }

// The other view starts unpanned, as a file chosen does.
void TForm1::CheckBox1Click() {
  state_.view = CheckBox1->isChecked() ? PreviewView::kFitted : PreviewView::kFixed;
  ShowPlot(QFile::decodeName(QByteArray::fromStdString(state_.PlotPath)));
}

void TForm1::DriveComboBox1Change() {
  if (DirectoryListBox1->SetDrive(DriveComboBox1->Drive())) DirectoryListBox1Change();
}

void TForm1::DirectoryListBox1Open(const QString& directory) {
  if (DirectoryListBox1->OpenDirectory(directory)) DirectoryListBox1Change();
}

void TForm1::DirectoryListBox1Change() {
  if (FileListBox1->SetDirectory(DirectoryListBox1->Directory())) FileListBox1Change();
}

void TForm1::FileListBox1Change() { ShowPlot(FileListBox1->FileName()); }

// Starts the view of `path` afresh; an empty path leaves the picture white.
void TForm1::ShowPlot(const QString& path) {
  state_.OffsetX = 0;
  state_.OffsetY = 0;
  ClearPicture(Picture());
  state_.PlotPath = QFile::encodeName(path).toStdString();
  if (state_.PlotPath.empty()) return;
  Redraw(PanDirection::kNone);
}

// With no file chosen there is nothing to read: the picture stays white and
// the label shows the empty path.
void TForm1::Pan(PanDirection step) {
  ClearPicture(Picture());
  if (state_.PlotPath.empty()) {
    ShowPlotPath(state_.PlotPath);
    return;
  }
  Redraw(step);
}

void TForm1::Redraw(PanDirection step) {
  std::optional<BusyCursor> busy;
  if (FileIsAtLeast(state_.PlotPath, long_redraw_file_size_)) busy.emplace();
  RedrawPreview(state_, *this, step, RedrawThreads{MachineThreads()});
}

}  // namespace plt
