// A main window started in a folder of plot files, with the means to drive
// its controls and read what it shows.
#pragma once

#include <memory>
#include <set>
#include <string>

#include <gtest/gtest.h>

#include <QColor>
#include <QImage>
#include <QTemporaryDir>

#include "form1.h"
#include "pixels.h"

class QListWidget;

namespace plt::testing {

// PU0 0, PD2400 0, PD2400 2400: MaxX 2400, so Px = (X + 2400) / 24 - 80 and
// Py = 250 - Y / 24. The moves land on (20, 250), (120, 250), (120, 150);
// each line leaves out its end pixel.
inline constexpr char kCorner[] = "PU0 0;\nPD2400 0;\nPD2400 2400;\n";
Pixels CornerPixels();

// The black pixels of a picture shown or saved, row by row.
Pixels BlackPixels(const QImage& picture);

class ViewerTest : public ::testing::Test {
 public:
  ViewerTest();
  ~ViewerTest() override;

  // The full path of `name` in the folder; writes `text` into that file (in
  // place, as an editor that truncates does), or into a new file that is
  // renamed over it (as a program that writes a temporary file does). Names
  // keep every byte (DecodedName).
  QString FolderPath(const QString& name) const;
  void WriteFile(const QString& name, const QByteArray& text) const;
  void ReplaceFile(const QString& name, const QByteArray& text) const;
  void MakeFolder(const QString& name) const;

  // Creates and shows the window with `folder` as the current directory.
  void StartWindow(const QString& folder, std::uintmax_t long_redraw_file_size = TForm1::kLongRedrawFileSize);
  void StartWindow() { StartWindow(folder_.path()); }

  template <typename Control>
  Control* Find(const char* name) const {
    auto* control = window_->findChild<Control*>(name);
    EXPECT_NE(control, nullptr) << name;
    return control;
  }

  QStringList Entries(const char* list) const;
  void ClickEntry(const char* list, const QString& entry);
  void DoubleClickEntry(const char* list, const QString& entry);
  void Click(const char* button, int times = 1);
  void ChooseFile(const QString& name) { ClickEntry("FileListBox1", name); }
  // The names of the selected files.
  QStringList SelectedFiles() const;

  QString LabelText() const;
  // The picture as its paint event draws it now.
  QImage Picture() const;
  // Waits until the redraw that a zoom, a drag or a new size of the fitted
  // picture asked for has run.
  void WaitForRedraw() const;
  // The picture as the screen shows it: what the last paint left, once the
  // paints asked for have come, without painting it afresh.
  QImage ShownPicture() const;
  // The colour of a strip's interior.
  QColor StripColour(const char* strip) const;
  QColor ButtonFace() const;
  // The names of the strips coloured red, of Panel2..Panel5.
  std::set<std::string> RedStrips() const;

  QTemporaryDir folder_;
  std::unique_ptr<TForm1> window_;

 private:
  QPoint EntryCentre(const char* list, const QString& entry) const;

  QString previous_directory_;
};

}  // namespace plt::testing
