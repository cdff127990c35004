/*
 * Fills the selector once, at construction, and afterwards picks among its own entries the one
 * that DriveOf names for a path.
 */
#include "drive_combo_box.h"

#include <QDir>

#include "mounted_drives.h"

namespace plt {

DriveComboBox::DriveComboBox(QWidget* parent) : QComboBox(parent) {
  addItems(MountedDrives());
  SelectDriveOf(QDir::currentPath());
}

void DriveComboBox::SelectDriveOf(const QString& path) {
  QStringList drives;
  for (int i = 0; i < count(); ++i) drives.append(itemText(i));
  setCurrentText(DriveOf(path, drives));
}

}  // namespace plt
