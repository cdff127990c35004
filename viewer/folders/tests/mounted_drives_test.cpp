#include "mounted_drives.h"

#include <initializer_list>

#include <gtest/gtest.h>

namespace plt {
namespace {

// A mount table entry and whether it is a drive.
struct DriveCase {
  const char* mount_point;
  const char* device;
  const char* type;
  bool drive;
};

void ExpectDrives(std::initializer_list<DriveCase> cases) {
  for (const DriveCase& c : cases) {
    EXPECT_EQ(IsDrive(c.mount_point, c.device, c.type), c.drive) << c.mount_point;
  }
}

TEST(IsDriveTest, KeepsFileSystemsThatHoldFiles) {
  ExpectDrives({
      {"/", "overlay", "overlay", true},  // the root, whatever holds it
      {"/home", "/dev/sda2", "ext4", true},
      {"/media/usb", "/dev/sdb1", "vfat", true},
      {"/mnt/share", "server:/export", "nfs4", true},
      {"/mnt/smb", "//server/share", "cifs", true},
      {"/proc", "proc", "proc", false},
      {"/sys", "sysfs", "sysfs", false},
      {"/run", "tmpfs", "tmpfs", false},
      {"/dev/pts", "devpts", "devpts", false},
  });
}

TEST(IsDriveTest, KeepsFuseFileSystemsOutsideTheSessionsRun) {
  ExpectDrives({
      {"/mnt/mirror", "/srv/plots", "fuse", true},  // a bind mount through FUSE
      {"/mnt/remote", "user@host:/plots", "fuse.sshfs", true},
      {"/media/stick", "/dev/sdc1", "fuseblk", true},
      {"/run/user/1000/doc", "portal", "fuse.portal", false},
      {"/run/user/1000/gvfs", "gvfsd-fuse", "fuse.gvfsd-fuse", false},
      {"/sys/fs/fuse/connections", "fusectl", "fusectl", false},
  });
}

// Lines in the kernel's format; the table is read as text and no mounted
// file system is touched.
TEST(DrivesInMountInfoTest, ListsTheDrivesOfTheTable) {
  const QByteArray table =
      "22 28 0:21 / /proc rw,relatime - proc proc rw\n"
      "28 1 8:2 / / rw,relatime shared:1 - ext4 /dev/sda2 rw\n"
      "30 28 8:3 / /home rw,relatime shared:2 master:1 - ext4 /dev/sda3 rw\n"
      "31 28 0:40 / /mnt/plot\\040files rw - nfs4 server:/plots rw\n"
      "32 28 0:41 / /tmp rw - tmpfs tmpfs rw\n"
      "33 28 0:42 / /mnt/mirror rw - fuse /srv/plots rw\n"
      "34 30 8:3 /user /home rw - ext4 /dev/sda3 rw\n"  // the same mount point again
      "a line that is cut short\n";
  EXPECT_EQ(DrivesInMountInfo(table), QStringList({"/", "/home", "/mnt/mirror", "/mnt/plot files"}));
  EXPECT_EQ(DrivesInMountInfo(""), QStringList({"/"}));
}

// The reads of these go through the read helper; those of disks stay in the
// window's process.
TEST(RemoteMountPointsInMountInfoTest, ListsNetworkSharesAndFuseMounts) {
  const QByteArray table =
      "28 1 8:2 / / rw,relatime shared:1 - ext4 /dev/sda2 rw\n"
      "30 28 8:3 / /home rw,relatime shared:2 master:1 - ext4 /dev/sda3 rw\n"
      "31 28 0:40 / /mnt/plot\\040files rw - nfs4 server:/plots rw\n"
      "33 28 0:42 / /mnt/mirror rw - fuse /srv/plots rw\n"
      "35 28 0:43 / /run/user/1000/gvfs rw - fuse.gvfsd-fuse gvfsd-fuse rw\n"
      "36 28 8:17 / /media/usb rw - fuseblk /dev/sdb1 rw\n";
  EXPECT_EQ(RemoteMountPointsInMountInfo(table),
            QStringList({"/mnt/plot files", "/mnt/mirror", "/run/user/1000/gvfs", "/media/usb"}));
}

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
