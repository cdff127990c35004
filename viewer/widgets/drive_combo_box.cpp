/*
 * Lists the mounted drives and moves the selection to the drive of a given path with signals
 * blocked, so that only other index changes emit Changed().
 */
#include "drive_combo_box.h"

#include <QSignalBlocker>

#include "file_names.h"
#include "mounted_drives.h"

namespace plt {

DriveComboBox::DriveComboBox(QWidget* parent) : QComboBox(parent) {
  addItems(MountedDrives());
  SelectDriveOf(CurrentFolder());
  // Connected last, so that filling the list and the first selection emit nothing.
  connect(this, &QComboBox::currentIndexChanged, this, &DriveComboBox::Changed);
}

bool DriveComboBox::SelectDriveOf(const QString& path) {
  QStringList drives;
  for (int i = 0; i < count(); ++i) drives.append(itemText(i));
  const QString drive = DriveOf(path, drives);
  if (drive == Drive()) return false;
  const QSignalBlocker quiet(this);
  setCurrentText(drive);
  return true;
}

}  // namespace plt
