#include "read_routing.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace plt {
namespace {

TEST(ReadsThroughHelperTest, OnlyPathsOnDrivesOtherThanTheRoot) {
  const std::vector<std::string> mount_points{"/", "/home", "/media/usb", "/mnt/share\xe9"};
  struct Case {
    const char* path;
    bool through_helper;
  };
  const Case cases[] = {
      {"/", false},
      {"/etc/plots/a.plt", false},
      {"/home", true},
      {"/home/user/a.plt", true},
      {"/homework/a.plt", false},  // a name that only begins like a mount point
      {"/media", false},
      {"/media/usb/a.plt", true},
      {"/mnt/share\xe9/caf\xe9.plt", true},  // not UTF-8
      {"/mnt/share", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    EXPECT_EQ(ReadsThroughHelper(c.path, mount_points), c.through_helper);
  }
}

// Each drive has a helper of its own: a path belongs to the innermost drive.
TEST(HelperDriveTest, IsTheInnermostDriveOtherThanTheRoot) {
  const std::vector<std::string> mount_points{"/", "/mnt/share", "/mnt/share/inner", "/mnt/shared"};
  struct Case {
    const char* path;
    const char* drive;
  };
  const Case cases[] = {
      {"/etc/a.plt", ""},
      {"/mnt/share/a.plt", "/mnt/share"},
      {"/mnt/share/inner", "/mnt/share/inner"},
      {"/mnt/share/inner/a.plt", "/mnt/share/inner"},
      {"/mnt/share/innermost/a.plt", "/mnt/share"},  // a name that only begins like a mount point
      {"/mnt/shared/a.plt", "/mnt/shared"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    EXPECT_EQ(HelperDrive(c.path, mount_points), c.drive);
  }
}

TEST(ReadsThroughHelperTest, NothingButTheRootMountedReadsDirectly) {
  EXPECT_FALSE(ReadsThroughHelper("/home/a.plt", std::vector<std::string>{"/"}));
  EXPECT_FALSE(ReadsThroughHelper("/home/a.plt", std::vector<std::string>{}));
}

}  // namespace
}  // namespace plt
