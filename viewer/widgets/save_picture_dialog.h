// The save dialog for pictures: Qt's own file dialog with the one filter
// "Bitmaps (*.bmp)" and a preview of the picture file under the cursor
// beside the file list, and no completion list under the file name. An
// existing file is replaced without a question.
#pragma once

#include <QFileDialog>

class QLabel;

namespace plt {

// `path` with ".bmp" appended when its file name (the part after the last
// "/") has no "."; otherwise `path` unchanged.
QString WithBmpExtension(const QString& path);

class SavePictureDialog : public QFileDialog {
 public:
  explicit SavePictureDialog(QWidget* parent);

  // Shows the dialog with an empty file name. Returns the chosen path, or an
  // empty string when the user cancels.
  QString ChooseFileName();

 private:
  void ShowPreview(const QString& path);

  QLabel* preview_;
};

}  // namespace plt
