#include "form1.h"

#include <chrono>
#include <cmath>
#include <utility>

#include <QApplication>
#include <QCheckBox>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QLabel>
#include <QPushButton>
#include <QShortcut>
#include <QTimer>

#include "directory_list_box.h"
#include "disk_following.h"
#include "drive_combo_box.h"
#include "drive_reads.h"
#include "dropped_file.h"
#include "error_box.h"
#include "file_list_box.h"
#include "file_names.h"
#include "folder_watch.h"
#include "path_label.h"
#include "picture_view.h"
#include "plot_view.h"
#include "raised_panel.h"
#include "save_bitmap.h"
#include "save_picture_dialog.h"
#include "viewer_settings.h"
#include "wait_events.h"
#include "window_layout.h"
#include "window_wait.h"

namespace plt {
namespace {

constexpr QPoint kWindowPosition(245, 126);
// How soon a redraw asked for while a handler runs or a box is open is
// tried again.
constexpr std::chrono::milliseconds kRedrawRetry{50};

}  // namespace

TForm1::TForm1(std::uintmax_t long_redraw_file_size) {
  SetUpWindow();
  CreateJobs(long_redraw_file_size);
  ConnectHandlers();
  ChooseView(FittedViewChosen());
  widget()->installEventFilter(this);
  move(kWindowPosition);
  resize(kFirstClientSize);
  // The directory list is filled, then the file list with the current
  // directory's plot files and nothing selected, which starts the view.
  RunFormHandler([this] {
    DirectoryListBox1->FillAtStart();
    DirectoryListBox1Change();
  });
}

TForm1::~TForm1() = default;

Canvas& TForm1::Picture() { return Image1->PictureToDraw(); }

void TForm1::ShowPlotPath(const std::string& path) {
  Label1->SetPath(DisplayName(DecodedName(QByteArray::fromStdString(path))));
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
  const QString file = AbsolutePath(path);
  const QString folder = ParentFolder(file);
  if (IsFolder(folder)) {
    DriveComboBox1->SelectDriveOf(folder);
    DriveComboBox1Change();
    DirectoryListBox1->OpenDirectory(folder);
    DirectoryListBox1Change();
  }
  if (FileListBox1->SelectFile(file)) {
    FileListBox1Change();
  } else {
    plot_view_->ShowPlot(file);
  }
}

void TForm1::ShowAndOpen(const QString& file) {
  show();
  if (file.isEmpty()) return;
  QTimer::singleShot(0, this, [this, file] { RunFormHandler([&] { OpenFile(file); }); });
}

// Closing the window during a handler ends the handler at its next read or
// wait; the window's process then exits without waiting for any drive.
void TForm1::closeEvent(QCloseEvent* event) {
  if (running_handlers_ > 0) AbandonReads();
  QScrollArea::closeEvent(event);
}

void TForm1::dragEnterEvent(QDragEnterEvent* event) {
  if (!DroppedFile(*event->mimeData()).isEmpty()) event->acceptProposedAction();
}

void TForm1::dropEvent(QDropEvent* event) {
  const QString path = DroppedFile(*event->mimeData());
  if (path.isEmpty()) return;
  event->acceptProposedAction();
  RunFormHandler([&] { Form1DragDrop(path); });
}

// The plot view, the disk following and what the window takes during its
// waits, with what they own of the form.
void TForm1::CreateJobs(std::uintmax_t long_redraw_file_size) {
  page_up_ = new QShortcut(Qt::Key_PageUp, this);
  page_down_ = new QShortcut(Qt::Key_PageDown, this);
  redraw_timer_ = new QTimer(this);
  redraw_timer_->setObjectName("RedrawTimer");
  redraw_timer_->setSingleShot(true);
  plot_view_ = std::make_unique<PlotView>(
      *this, PlotViewControls{Image1, Label1, Label2, page_up_, page_down_, redraw_timer_}, long_redraw_file_size);
  auto* watch = new FolderWatch([this] { return IsIdle(); }, this);
  ConnectHandler(watch, &FolderWatch::Settled, &TForm1::FolderContentsChange);
  disk_following_ = std::make_unique<DiskFollowing>(*DirectoryListBox1, *FileListBox1, *plot_view_, *watch);
  wait_events_ = new WaitEvents(Button3);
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
  ConnectHandler(Image1, &PictureView::ArrowKeyPressed, &TForm1::Image1KeyDown);
  ConnectHandler(Image1, &PictureView::ZoomWheelTurned, &TForm1::Image1MouseWheel);
  ConnectHandler(Image1, &PictureView::Dragged, &TForm1::Image1MouseMove);
  connect(Image1, &PictureView::PixelSizeChanged, this, [this] { plot_view_->RedrawSoon(); });
  // Where the pointer is only changes the status line.
  connect(Image1, &PictureView::PointerMoved, this, [this](QPoint at) { plot_view_->SetPointer(at); });
  connect(Image1, &PictureView::PointerLeft, this, [this] { plot_view_->SetPointer(std::nullopt); });
  ConnectHandler(new QShortcut(QKeySequence::Save, this), &QShortcut::activated, &TForm1::Button2Click);
  ConnectHandler(new QShortcut(Qt::Key_F5, this), &QShortcut::activated, &TForm1::Form1Reload);
  // Ctrl+= is Ctrl+plus without Shift.
  for (const QKeySequence& keys : {QKeySequence(QKeySequence::ZoomIn), QKeySequence(Qt::CTRL | Qt::Key_Equal)}) {
    ConnectHandler(new QShortcut(keys, this), &QShortcut::activated, &TForm1::Form1ZoomIn);
  }
  ConnectHandler(new QShortcut(QKeySequence::ZoomOut, this), &QShortcut::activated, &TForm1::Form1ZoomOut);
  ConnectHandler(new QShortcut(Qt::CTRL | Qt::Key_0, this), &QShortcut::activated, &TForm1::Form1WholeDrawing);
  ConnectHandler(page_up_, &QShortcut::activated, &TForm1::Form1PageUp);
  ConnectHandler(page_down_, &QShortcut::activated, &TForm1::Form1PageDown);
  connect(redraw_timer_, &QTimer::timeout, this, [this] {
    if (!IsIdle()) {
      redraw_timer_->start(kRedrawRetry);
      return;
    }
    RunFormHandler([this] { plot_view_->RedrawView(); });
  });
}

template <typename Sender, typename Signal, typename... Arguments>
void TForm1::ConnectHandler(Sender* sender, Signal signal, void (TForm1::*handler)(Arguments...)) {
  connect(sender, signal, this,
          [this, handler](Arguments... arguments) { RunFormHandler([&] { (this->*handler)(arguments...); }); });
}

// Each event runs its handler to the end; errors end at this edge. Then the
// folders that the lists show are the ones followed on the disk, also when
// the handler ended in an error. Input held during the handler's waits acts
// once no handler runs.
void TForm1::RunFormHandler(const std::function<void()>& handler) {
  ++running_handlers_;
  RunHandler(handler);
  RunHandler([this] { disk_following_->FollowShownFolders(); });
  plot_view_->ShowStatus();
  if (--running_handlers_ > 0) return;
  ResumeReads();
  wait_events_->ReplayHeldInput();
}

// The dialog lives only while it is open, so that it reads no folder before
// the user asks to save. It starts beside the plot shown.
void TForm1::Button2Click() {
  SavePictureDialog SavePictureDialog1(this);
  SavePictureDialog1.setObjectName("SavePictureDialog1");
  const QString path = SavePictureDialog1.ChooseFileName(plot_view_->ShownPlot());
  if (path.isEmpty()) return;
  SavePictureAsBmp(Image1->Picture(), path);
}

void TForm1::Button3Click() { close(); }

void TForm1::Button6Click() { plot_view_->Pan(PanDirection::kLeft); }
void TForm1::Button7Click() { plot_view_->Pan(PanDirection::kRight); }
void TForm1::Button8Click() { plot_view_->Pan(PanDirection::kUp); }
void TForm1::Button9Click() { plot_view_->Pan(PanDirection::kDown); }

// The other view starts unpanned, as a file chosen does; the choice is
// kept for the next start.
void TForm1::CheckBox1Click() {
  RememberFittedView(CheckBox1->isChecked());
  ChooseView(CheckBox1->isChecked());
  plot_view_->ShowPlot(plot_view_->ShownPlot());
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

void TForm1::FileListBox1Change() { plot_view_->ShowPlot(FileListBox1->FileName()); }

// The arrow keys on the picture pan as the buttons do.
void TForm1::Image1KeyDown(int key) {
  switch (key) {
    case Qt::Key_Left:
      return Button6Click();
    case Qt::Key_Right:
      return Button7Click();
    case Qt::Key_Up:
      return Button8Click();
    case Qt::Key_Down:
      return Button9Click();
  }
}

// The wheel with Ctrl zooms the fitted view a step a notch about the pixel
// under the pointer.
void TForm1::Image1MouseWheel(double steps, QPoint at) { plot_view_->ZoomAt(std::pow(kZoomStep, steps), at); }

// A drag moves a zoomed drawing with the pointer.
void TForm1::Image1MouseMove(double dx, double dy) { plot_view_->Drag(dx, dy); }

void TForm1::Form1ZoomIn() { plot_view_->ZoomAboutCentre(kZoomStep); }
void TForm1::Form1ZoomOut() { plot_view_->ZoomAboutCentre(1 / kZoomStep); }
void TForm1::Form1WholeDrawing() { plot_view_->ZoomToWholeDrawing(); }

void TForm1::Form1PageUp() { plot_view_->TurnPage(-1); }
void TForm1::Form1PageDown() { plot_view_->TurnPage(1); }

void TForm1::Form1DragDrop(const QString& path) { OpenFile(path); }

void TForm1::Form1Reload() { disk_following_->ReloadShownFolders(); }

void TForm1::FolderContentsChange(const QString& folder, const FolderChanges& changes) {
  disk_following_->FollowChanges(folder, changes);
}

// No handler runs and no dialog is open.
bool TForm1::IsIdle() const { return running_handlers_ == 0 && !QApplication::activeModalWidget(); }

}  // namespace plt
