// The main window: the picture with its four edge strips, the tool strip with
// the buttons and the path label, and the drive, directory and file lists.
// Its handlers drive the redraw of the core. In a larger window the lists,
// and in the fitted view the picture, grow (window_layout.h); the window
// scrolls when it is smaller than its controls need.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include <QCoreApplication>
#include <QScrollArea>

#include "preview.h"

class QCheckBox;
class QLabel;
class QPushButton;
class QShortcut;
class QTimer;

namespace plt {

struct FolderChanges;
class DirectoryListBox;
class DiskFollowing;
class DriveComboBox;
class FileListBox;
class PathLabel;
class PlotView;
class RaisedPanel;
class PictureView;
class WaitEvents;

// The lists report what the user asked for; the handlers here act on it,
// each to its end within one RunHandler, the one place where errors are
// shown. A handler that runs within another is a plain call, and the lists'
// setters emit nothing, so a user's action runs each handler once.
//
// Each handler is a short call into the object that owns its job: what is
// shown and how it is drawn (PlotView), the following of the disk
// (DiskFollowing, F5 included) and the drives' reads (drive_reads.h). A plot
// file dropped on the window opens as OpenFile does.
//
// The fitted view zooms: Ctrl with the wheel about the pointer, Ctrl+plus
// and Ctrl+minus about the picture's centre, Ctrl+0 back to the whole
// drawing; a zoomed drawing is moved by dragging it. Its status line tells
// where the pointer is on the drawing, and the drawing's size. The choice of
// the fitted view is kept across starts.
class TForm1 : public QScrollArea, public PreviewTarget {
  Q_DECLARE_TR_FUNCTIONS(TForm1)

 public:
  // A redraw takes about 4 ns per byte of its file: from this size on, about
  // a tenth of a second, it shows the busy cursor. The usual small files
  // never make the cursor flicker.
  static constexpr std::uintmax_t kLongRedrawFileSize = 24u << 20;

  // A redraw of a file of `long_redraw_file_size` bytes or more shows the
  // busy cursor.
  explicit TForm1(std::uintmax_t long_redraw_file_size = kLongRedrawFileSize);
  ~TForm1() override;

  // What a redraw paints.
  Canvas& Picture() override;
  void ShowPlotPath(const std::string& path) override;
  void ShowEdgeStrips(const TEdgeFlags& reached) override;

  // Moves the three lists to the folder of `path` (every byte kept) and shows the file as if it
  // had been chosen in the file list; a file that the list does not show is
  // drawn all the same, with nothing selected. Raises the errors of the
  // folder change and of the redraw.
  void OpenFile(const QString& path);

  // Shows the window; then, when `file` is not empty, opens it (OpenFile) as
  // the first handler of the message loop.
  void ShowAndOpen(const QString& file);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  void dragEnterEvent(QDragEnterEvent* event) override;
  void dropEvent(QDropEvent* event) override;

 private:
  void SetUpWindow();
  QWidget* CreateClientArea();
  void CreateToolStrip(QWidget* client);
  void CreatePictureAndStrips(QWidget* client);
  void CreateFileLists(QWidget* client);
  void CreateJobs(std::uintmax_t long_redraw_file_size);
  void LayOut();
  void ChooseView(bool fitted);
  void DescribeButtons();
  void SetTabOrder();
  void ConnectHandlers();
  void RunFormHandler(const std::function<void()>& handler);
  template <typename Sender, typename Signal, typename... Arguments>
  void ConnectHandler(Sender* sender, Signal signal, void (TForm1::*handler)(Arguments...));

  void Button2Click();
  void Button3Click();
  void Button6Click();
  void Button7Click();
  void Button8Click();
  void Button9Click();
  void CheckBox1Click();
  void DriveComboBox1Change();
  void DirectoryListBox1Open(const QString& directory);
  void DirectoryListBox1Change();
  void FileListBox1Change();
  void Image1KeyDown(int key);
  void Image1MouseWheel(double steps, QPoint at);
  void Image1MouseMove(double dx, double dy);
  void Form1ZoomIn();
  void Form1ZoomOut();
  void Form1WholeDrawing();
  void Form1PageUp();
  void Form1PageDown();
  void Form1DragDrop(const QString& path);
  void Form1Reload();
  void FolderContentsChange(const QString& folder, const FolderChanges& changes);
  bool IsIdle() const;

  int running_handlers_ = 0;
  std::unique_ptr<PlotView> plot_view_;
  std::unique_ptr<DiskFollowing> disk_following_;
  QTimer* redraw_timer_ = nullptr;  // runs the plot view's RedrawView once the events that came are handled
  QShortcut* page_up_ = nullptr;
  QShortcut* page_down_ = nullptr;
  WaitEvents* wait_events_ = nullptr;

  RaisedPanel* Panel1 = nullptr;
  QPushButton* Button2 = nullptr;
  PathLabel* Label1 = nullptr;
  QPushButton* Button6 = nullptr;
  QPushButton* Button7 = nullptr;
  QPushButton* Button8 = nullptr;
  QPushButton* Button9 = nullptr;
  QPushButton* Button3 = nullptr;
  QCheckBox* CheckBox1 = nullptr;  // the fitted view, when checked
  QLabel* Label2 = nullptr;        // the fitted view's status line
  RaisedPanel* Panel2 = nullptr;
  RaisedPanel* Panel3 = nullptr;
  RaisedPanel* Panel4 = nullptr;
  RaisedPanel* Panel5 = nullptr;
  PictureView* Image1 = nullptr;
  DriveComboBox* DriveComboBox1 = nullptr;
  DirectoryListBox* DirectoryListBox1 = nullptr;
  FileListBox* FileListBox1 = nullptr;
};

}  // namespace plt
