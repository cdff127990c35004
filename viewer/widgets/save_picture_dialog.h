// The save dialog for pictures: Qt's own file dialog with the one filter
// "Bitmaps (*.bmp)" and a preview of the picture file under the cursor
// beside the file list, and no completion list under the file name. It
// starts in the shown plot's folder with the plot's name as a BMP file's,
// and asks before a chosen name replaces an existing file.
#pragma once

#include <QFileDialog>

class QLabel;

namespace plt {

// `path` with ".bmp" appended when its file name (the part after the last
// "/") has no "."; otherwise `path` unchanged.
QString WithBmpExtension(const QString& path);

// The name suggested for the picture of the plot at `plot`: its file name
// with the last extension, if any, replaced by ".bmp".
QString PictureNameFor(const QString& plot);

class SavePictureDialog : public QFileDialog {
 public:
  explicit SavePictureDialog(QWidget* parent);

  // Shows the dialog in the folder of `plot`, the shown plot's path (every
  // byte kept), with PictureNameFor(plot) as the file name; with no plot, or
  // when its folder is gone, in the current folder with an empty name.
  // Returns the path to write, ".bmp" appended (WithBmpExtension), or an
  // empty string when the user cancels. Raises the message of a plot's drive
  // that does not answer.
  QString ChooseFileName(const QString& plot);

 protected:
  // Takes the chosen name, asking first when the file to be written exists:
  // Yes takes it, No leaves the dialog open.
  void accept() override;

 private:
  void StartAt(const QString& plot);
  void ShowPreview(const QString& path);

  QLabel* preview_;
};

}  // namespace plt
