/*
 * Checks by tables of cases which mounts count as drives and which drive a path belongs to.
 * IsDrive and DriveOf get all they judge as arguments, so their tables can name mounts the test
 * machine lacks. MountedDrives takes no arguments, so just its first entry is checked.
 */
#include "mounted_drives.h"

#include <gtest/gtest.h>

namespace plt {
namespace {

TEST(IsDriveTest, KeepsFileSystemsThatHoldFiles) {
  struct Case {
    const char* mount_point;
    const char* device;
    const char* type;
    bool drive;
  };
  const Case cases[] = {
      {"/", "overlay", "overlay", true},  // the root, whatever holds it
      {"/home", "/dev/sda2", "ext4", true},
      {"/media/usb", "/dev/sdb1", "vfat", true},
      {"/mnt/share", "server:/export", "nfs4", true},
      {"/mnt/smb", "//server/share", "cifs", true},
      {"/proc", "proc", "proc", false},
      {"/sys", "sysfs", "sysfs", false},
      {"/run", "tmpfs", "tmpfs", false},
      {"/dev/pts", "devpts", "devpts", false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(IsDrive(c.mount_point, c.device, c.type), c.drive) << c.mount_point;
  }
}

// On an empty list value(0) gives an empty string, so the comparison fails instead of reading past
// the end.
TEST(MountedDrivesTest, StartsWithTheRoot) { EXPECT_EQ(MountedDrives().value(0), "/"); }

TEST(DriveOfTest, FindsTheDeepestMountPointAbove) {
  const QStringList drives{"/", "/home", "/home/user/disk"};
  struct Case {
    const char* path;
    const char* drive;
  };
  const Case cases[] = {
      {"/", "/"},
      {"/etc", "/"},
      {"/home", "/home"},
      {"/home/user", "/home"},
      {"/home/user/disk/plots", "/home/user/disk"},
      {"/homework", "/"},  // a name that only begins like a mount point
  };
  for (const Case& c : cases) {
    EXPECT_EQ(DriveOf(c.path, drives), c.drive) << c.path;
  }
}

}  // namespace
}  // namespace plt
