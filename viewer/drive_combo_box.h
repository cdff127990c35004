// The drive selector: the mounted drives by mount point, starting at the one
// that holds the process's current directory.
#pragma once

#include <QComboBox>

namespace plt {

class DriveComboBox : public QComboBox {
 public:
  explicit DriveComboBox(QWidget* parent);

  // The selected drive's mount point.
  QString Drive() const { return currentText(); }

  // Selects the drive that holds `path`, an absolute clean path.
  void SelectDriveOf(const QString& path);
};

}  // namespace plt
