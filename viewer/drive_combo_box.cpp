#include "drive_combo_box.h"

#include <QDir>

#include "mounted_drives.h"

namespace plt {

DriveComboBox::DriveComboBox(QWidget* parent) : QComboBox(parent) {
  const QStringList drives = MountedDrives();
  addItems(drives);
  setCurrentText(DriveOf(QDir::currentPath(), drives));
}

}  // namespace plt
