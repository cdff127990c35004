#include "save_picture_dialog.h"

#include <QGridLayout>
#include <QImageReader>
#include <QLabel>
#include <QLineEdit>

#include "file_names.h"

namespace plt {
namespace {

constexpr char kFilter[] = "Bitmaps (*.bmp)";
constexpr QSize kPreviewSize(160, 160);

}  // namespace

QString WithBmpExtension(const QString& path) {
  const QString file_name = LastPart(path);
  return file_name.contains('.') ? path : path + ".bmp";
}

SavePictureDialog::SavePictureDialog(QWidget* parent) : QFileDialog(parent), preview_(new QLabel(this)) {
  setOptions(QFileDialog::DontUseNativeDialog | QFileDialog::DontConfirmOverwrite);
  setAcceptMode(QFileDialog::AcceptSave);
  setFileMode(QFileDialog::AnyFile);
  setNameFilter(kFilter);
  preview_->setFixedSize(kPreviewSize);
  preview_->setAlignment(Qt::AlignCenter);
  preview_->setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
  auto* grid = static_cast<QGridLayout*>(layout());
  grid->addWidget(preview_, 1, grid->columnCount(), Qt::AlignTop);
  connect(this, &QFileDialog::currentChanged, this, &SavePictureDialog::ShowPreview);
  // No completion list under the file name: as a pop-up it would swallow the
  // first click on Save and could outlive the dialog. Typing a name still
  // selects the matching file in the dialog's own list.
  findChild<QLineEdit*>("fileNameEdit")->setCompleter(nullptr);
}

QString SavePictureDialog::ChooseFileName() {
  selectNameFilter(kFilter);
  findChild<QLineEdit*>("fileNameEdit")->clear();
  preview_->clear();
  if (exec() != QDialog::Accepted) return {};
  return selectedFiles().value(0);
}

void SavePictureDialog::ShowPreview(const QString& path) {
  QImageReader reader(path);
  const QSize size = reader.size();
  if (size.isValid()) {
    // Shrunk to fit the pane, never enlarged.
    const QSize pane = preview_->contentsRect().size();
    reader.setScaledSize(size.scaled(pane, Qt::KeepAspectRatio).boundedTo(size));
  }
  preview_->setPixmap(QPixmap::fromImage(reader.read()));
}

}  // namespace plt
