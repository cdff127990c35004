#include "form1.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <filesystem>
#include <optional>
#include <utility>

#include <QApplication>
#include <QCheckBox>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QLabel>
#include <QPushButton>
#include <QScopeGuard>
#include <QShortcut>
#include <QTimer>

#include "answer_limit.h"
#include "busy_cursor.h"
#include "directory_list_box.h"
#include "drive_combo_box.h"
#include "drive_reads.h"
#include "dropped_file.h"
#include "error_box.h"
#include "file_list_box.h"
#include "file_names.h"
#include "folder_watch.h"
#include "path_label.h"
#include "picture_view.h"
#include "plot_error.h"
#include "raised_panel.h"
#include "redraw_threads.h"
#include "save_bitmap.h"
#include "save_picture_dialog.h"
#include "status_text.h"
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

bool IsLargeFile(const std::string& path, std::uintmax_t size) {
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

TForm1::TForm1(std::uintmax_t long_redraw_file_size) : long_redraw_file_size_(long_redraw_file_size) {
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
    ShowPlot(file);
  }
}

void TForm1::ShowAndOpen(const QString& file) {
  show();
  if (file.isEmpty()) return;
  QTimer::singleShot(0, this, [this, file] { RunFormHandler([&] { OpenFile(file); }); });
}

// The client area follows the window's size, down to what its controls
// need; the controls follow the client area.
bool TForm1::eventFilter(QObject* watched, QEvent* event) {
  if (watched == widget() && event->type() == QEvent::Resize) LayOut();
  return QScrollArea::eventFilter(watched, event);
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
  const WindowLayout layout = LayOutWindow(widget()->size(), state_.view == PreviewView::kFitted);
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
  if (Image1->PictureIsStale()) RedrawSoon();
}

// The view's picture, the places of the controls and the check box follow
// the view chosen.
void TForm1::ChooseView(bool fitted) {
  state_.view = fitted ? PreviewView::kFitted : PreviewView::kFixed;
  Image1->SetFitted(fitted);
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
  connect(Image1, &PictureView::PixelSizeChanged, this, &TForm1::RedrawSoon);
  // Where the pointer is only changes the status line.
  connect(Image1, &PictureView::PointerMoved, this, [this](QPoint at) {
    pointer_ = at;
    ShowStatus();
  });
  connect(Image1, &PictureView::PointerLeft, this, [this] {
    pointer_.reset();
    ShowStatus();
  });
  ConnectHandler(new QShortcut(QKeySequence::Save, this), &QShortcut::activated, &TForm1::Button2Click);
  ConnectHandler(new QShortcut(Qt::Key_F5, this), &QShortcut::activated, &TForm1::Form1Reload);
  // Ctrl+= is Ctrl+plus without Shift.
  for (const QKeySequence& keys : {QKeySequence(QKeySequence::ZoomIn), QKeySequence(Qt::CTRL | Qt::Key_Equal)}) {
    ConnectHandler(new QShortcut(keys, this), &QShortcut::activated, &TForm1::Form1ZoomIn);
  }
  ConnectHandler(new QShortcut(QKeySequence::ZoomOut, this), &QShortcut::activated, &TForm1::Form1ZoomOut);
  ConnectHandler(new QShortcut(Qt::CTRL | Qt::Key_0, this), &QShortcut::activated, &TForm1::Form1WholeDrawing);
  page_up_ = new QShortcut(Qt::Key_PageUp, this);
  page_down_ = new QShortcut(Qt::Key_PageDown, this);
  ConnectHandler(page_up_, &QShortcut::activated, &TForm1::Form1PageUp);
  ConnectHandler(page_down_, &QShortcut::activated, &TForm1::Form1PageDown);
  ShowPage();
  redraw_timer_ = new QTimer(this);
  redraw_timer_->setObjectName("RedrawTimer");
  redraw_timer_->setSingleShot(true);
  connect(redraw_timer_, &QTimer::timeout, this, [this] {
    if (!IsIdle()) {
      redraw_timer_->start(kRedrawRetry);
      return;
    }
    RunFormHandler([this] { RedrawView(); });
  });
  wait_events_ = new WaitEvents(Button3);
  watch_ = new FolderWatch([this] { return IsIdle(); }, this);
  ConnectHandler(watch_, &FolderWatch::Settled, &TForm1::FolderContentsChange);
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
  RunHandler([this] { watch_->WatchFolders(ShownFolders()); });
  ShowStatus();
  if (--running_handlers_ > 0) return;
  ResumeReads();
  wait_events_->ReplayHeldInput();
}

QStringList TForm1::ShownFolders() const {
  QStringList folders{DirectoryListBox1->Directory(), FileListBox1->Directory()};
  folders.removeDuplicates();
  folders.removeAll(QString());
  return folders;
}

// The dialog lives only while it is open, so that it reads no folder before
// the user asks to save. It starts beside the plot shown.
void TForm1::Button2Click() {
  SavePictureDialog SavePictureDialog1(this);
  SavePictureDialog1.setObjectName("SavePictureDialog1");
  const QString path = SavePictureDialog1.ChooseFileName(ShownPlot());
  if (path.isEmpty()) return;
  SavePictureAsBmp(Image1->Picture(), path);
}

void TForm1::Button3Click() { close(); }

void TForm1::Button6Click() { Pan(PanDirection::kLeft); }
void TForm1::Button7Click() { Pan(PanDirection::kRight); }
void TForm1::Button8Click() { Pan(PanDirection::kUp); }
void TForm1::Button9Click() { Pan(PanDirection::kDown); }

// The other view starts unpanned, as a file chosen does; the choice is
// kept for the next start.
void TForm1::CheckBox1Click() {
  RememberFittedView(CheckBox1->isChecked());
  ChooseView(CheckBox1->isChecked());
  ShowPlot(ShownPlot());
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
void TForm1::Image1MouseWheel(double steps, QPoint at) {
  if (!IsZoomable()) return;
  ZoomAbout(state_, std::pow(kZoomStep, steps), at.x(), at.y());
  RedrawSoon();
}

// A drag moves a zoomed drawing with the pointer.
void TForm1::Image1MouseMove(double dx, double dy) {
  if (!IsZoomable() || state_.zoom == FitZoom{}) return;
  MoveZoomed(state_, dx, dy);
  RedrawSoon();
}

void TForm1::Form1ZoomIn() { ZoomAboutCentre(kZoomStep); }
void TForm1::Form1ZoomOut() { ZoomAboutCentre(1 / kZoomStep); }

void TForm1::Form1WholeDrawing() {
  if (!IsZoomable()) return;
  ShowWholeDrawing(state_);
  RedrawSoon();
}

void TForm1::Form1PageUp() { TurnPage(-1); }
void TForm1::Form1PageDown() { TurnPage(1); }

// To the page `by` pages on, within the plot's pages, in the view as it
// stands.
void TForm1::TurnPage(int by) {
  if (!state_.measured) return;
  const int page = std::clamp(state_.page + by, 1, state_.measured->shown_pages);
  if (page == state_.page) return;
  state_.page = page;
  Redraw(PanDirection::kNone);
}

void TForm1::Form1DragDrop(const QString& path) { OpenFile(path); }

// Everything in the shown folders may have changed.
void TForm1::Form1Reload() {
  const FolderChanges anything{.anything = true, .entries = {}};
  for (const QString& folder : ShownFolders()) FolderContentsChange(folder, anything);
}

// The lists read their folder again only when the changes touch what they
// list; the plot is drawn again, with its offsets, when its file changed and
// is there. A plot file that went leaves the picture as it was.
void TForm1::FolderContentsChange(const QString& folder, const FolderChanges& changes) {
  if (folder == DirectoryListBox1->Directory() &&
      ChangesListing(changes, EntryKind::Folder,
                     [this](const QString& name) { return DirectoryListBox1->ListsSubdirectory(name); })) {
    DirectoryListBox1->Refresh();
  }
  if (folder == FileListBox1->Directory() &&
      ChangesListing(changes, EntryKind::PlotFile, [this](const QString& name) { return FileListBox1->Lists(name); })) {
    FileListBox1->Refresh();
  }
  const QString plot = ShownPlot();
  if (plot.isEmpty() || ParentFolder(plot) != folder) return;
  if (!changes.anything && !changes.entries.contains(LastPart(plot))) return;
  if (!Exists(plot)) return;
  FileListBox1->SelectFile(plot);
  Redraw(PanDirection::kNone);
}

// Starts the view of `path` afresh, the whole drawing unpanned; an empty
// path leaves the picture white.
// Another file starts at its first page; the shown one, in the other view,
// keeps its page.
void TForm1::ShowPlot(const QString& path) {
  ShowWholeDrawing(state_);
  state_.measured.reset();
  const std::string plot = EncodedName(path).toStdString();
  if (plot != state_.PlotPath) state_.page = 1;
  state_.PlotPath = plot;
  RedrawView();
}

// With no file chosen there is nothing to read: the picture turns white and
// the label shows the empty path.
void TForm1::Pan(PanDirection step) {
  if (state_.PlotPath.empty()) {
    ClearPicture(Picture());
    ShowPlotPath(state_.PlotPath);
    return;
  }
  Redraw(step);
}

// The redraw clears the picture and draws it again. It is a wait of the
// window: a long one handles the window's events between the blocks of the
// file, paints among them, which show the picture part-drawn; so the picture
// is shown again once the redraw ends, however it ends. The helper answers
// one request at a time, so a file read through it is drawn on one thread,
// the window's. A drive that gives no answer leaves the picture as it was
// before the redraw: the user keeps what was shown, not a white or
// half-drawn picture.
void TForm1::Redraw(PanDirection step) {
  // A redraw that was asked for is this one.
  redraw_timer_->stop();
  const auto show_picture = qScopeGuard([this] {
    Image1->update();
    ShowPage();
  });
  const WindowWait wait;
  const std::string helper_drive = HelperDriveOf(state_.PlotPath);
  const bool through_helper = !helper_drive.empty();
  state_.access.open_file = PlotOpener(helper_drive);
  // Only disks are asked for the size: a drive read through the helper
  // could keep the answer back, and each of its reads shows the busy cursor
  // once it is slow.
  std::optional<BusyCursor> busy;
  if (!through_helper && IsLargeFile(state_.PlotPath, long_redraw_file_size_)) busy.emplace();
  // A picture of another size than the control's would only ask for
  // another redraw.
  std::optional<Canvas> shown;
  if (through_helper && !Image1->PictureIsStale()) shown = Image1->Picture();
  ClearPicture(Picture());
  const RedrawThreads threads{through_helper ? 1 : MachineThreads()};
  try {
    RedrawPreview(state_, *this, step, threads);
  } catch (const NoAnswerError&) {
    if (shown) Picture() = *shown;
    throw;
  } catch (const PageError& error) {
    // The file was rewritten with fewer pages than the one shown.
    state_.page = ShownPages(error.pages());
    RedrawPreview(state_, *this, PanDirection::kNone, threads);
  }
}

// No handler runs and no dialog is open.
bool TForm1::IsIdle() const { return running_handlers_ == 0 && !QApplication::activeModalWidget(); }

// The shown plot's path as the window names files, every byte kept.
QString TForm1::ShownPlot() const { return DecodedName(QByteArray::fromStdString(state_.PlotPath)); }

// Only the fitted view of a plot zooms.
bool TForm1::IsZoomable() const { return state_.view == PreviewView::kFitted && !state_.PlotPath.empty(); }

// About the centre pixel of the picture drawn.
void TForm1::ZoomAboutCentre(double factor) {
  if (!IsZoomable()) return;
  const Canvas& picture = Image1->Picture();
  ZoomAbout(state_, factor, (picture.Width() - 1) / 2, (picture.Height() - 1) / 2);
  RedrawSoon();
}

void TForm1::RedrawSoon() {
  if (!redraw_timer_->isActive()) redraw_timer_->start(0);
}

// The view drawn again as it now stands, at the picture's size; with no
// file chosen the picture is white.
void TForm1::RedrawView() {
  if (state_.PlotPath.empty()) {
    ClearPicture(Picture());
    return;
  }
  Redraw(PanDirection::kNone);
}

// A plot of several pages names the page shown beside its path; only then
// do PgUp and PgDn turn pages.
void TForm1::ShowPage() {
  const int pages = state_.measured ? state_.measured->pages : 1;
  Label1->SetPage(pages > 1 ? tr("Page %1 of %2").arg(state_.page).arg(pages) : QString());
  page_up_->setEnabled(pages > 1);
  page_down_->setEnabled(pages > 1);
}

// The status line of the fitted view, once a redraw has measured the plot.
void TForm1::ShowStatus() {
  if (state_.view != PreviewView::kFitted || !state_.measured) {
    Label2->clear();
    return;
  }
  Label2->setText(StatusText(PointerPlotPoint(state_.measured->drawn), state_.measured->drawn));
}

// The plotter point at the centre of the pixel under the pointer, as the
// picture shown was drawn from `drawn`; none when the pointer is not over
// it.
std::optional<PlotPoint> TForm1::PointerPlotPoint(const std::optional<PlotBounds>& drawn) const {
  const Canvas& picture = Image1->Picture();
  if (!pointer_ || !QRect(0, 0, picture.Width(), picture.Height()).contains(*pointer_)) return std::nullopt;
  return FittedMapping(state_, drawn, picture.Width(), picture.Height()).PlotPointAt(pointer_->x(), pointer_->y());
}

}  // namespace plt
