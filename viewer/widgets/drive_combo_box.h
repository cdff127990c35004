// The drive selector: the mounted drives by mount point, starting at the one
// that holds the process's current directory. Emits Changed() when the user
// selects another drive; the setter emits nothing.
#pragma once

#include <QComboBox>

namespace plt {

class DriveComboBox : public QComboBox {
  Q_OBJECT

 public:
  explicit DriveComboBox(QWidget* parent);

  // The selected drive's mount point.
  QString Drive() const { return currentText(); }

  // Selects the drive that holds `path`, an absolute clean path; false when
  // it is the drive already selected.
  bool SelectDriveOf(const QString& path);

 signals:
  void Changed();
};

}  // namespace plt
