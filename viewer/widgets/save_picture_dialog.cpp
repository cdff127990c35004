#include "save_picture_dialog.h"

#include <QApplication>
#include <QGridLayout>
#include <QImageReader>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>

#include "drive_reads.h"
#include "file_names.h"

namespace plt {
namespace {

constexpr char kFilter[] = "Bitmaps (*.bmp)";
constexpr QSize kPreviewSize(160, 160);

// Asks whether the existing file `name` may be replaced; No is the default
// and the answer of Escape.
bool ReplaceConfirmed(QWidget* parent, const QString& name) {
  QMessageBox box(QMessageBox::Warning, QApplication::applicationName(),
                  QStringLiteral("The file \"%1\" already exists. Do you want to replace it?").arg(name),
                  QMessageBox::Yes | QMessageBox::No, parent);
  box.setTextFormat(Qt::PlainText);
  box.setDefaultButton(QMessageBox::No);
  return box.exec() == QMessageBox::Yes;
}

}  // namespace

QString WithBmpExtension(const QString& path) {
  const QString file_name = LastPart(path);
  return file_name.contains('.') ? path : path + ".bmp";
}

// A leading dot starts a hidden file's name, not its extension.
QString PictureNameFor(const QString& plot) {
  const QString name = LastPart(plot);
  const qsizetype dot = name.lastIndexOf('.');
  return (dot > 0 ? name.left(dot) : name) + ".bmp";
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

QString SavePictureDialog::ChooseFileName(const QString& plot) {
  selectNameFilter(kFilter);
  StartAt(plot);
  if (exec() != QDialog::Accepted) return {};
  return WithBmpExtension(selectedFiles().value(0));
}

// The question is about the file that will be written, ".bmp" appended. A
// folder's name opens the folder, as the file dialog does.
void SavePictureDialog::accept() {
  const QString chosen = selectedFiles().value(0);
  const QFileInfo target(WithBmpExtension(chosen));
  const bool replaces = !chosen.isEmpty() && !QFileInfo(chosen).isDir() && target.exists() && !target.isDir();
  if (!replaces || ReplaceConfirmed(this, target.fileName())) QFileDialog::accept();
}

// The dialog names files as Qt decodes them, so a folder whose name is not
// valid UTF-8 (its display form differs) cannot be opened in it; the
// suggested name takes its display form.
void SavePictureDialog::StartAt(const QString& plot) {
  const QString folder = ParentFolder(plot);
  const bool in_plot_folder = !plot.isEmpty() && DisplayName(folder) == folder && IsFolder(folder);
  setDirectory(in_plot_folder ? folder : QDir::currentPath());
  if (!plot.isEmpty()) findChild<QLineEdit*>("fileNameEdit")->setText(DisplayName(PictureNameFor(plot)));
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
