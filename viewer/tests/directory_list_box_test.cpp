// The directory list's drives: each remembers its own current directory.
#include "directory_list_box.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QSignalSpy>
#include <QTemporaryDir>

#include "plot_error.h"

namespace plt {
namespace {

// Folders stand in for the mount points of two drives.
class DirectoryListBoxTest : public ::testing::Test {
 protected:
  // One mkpath call creates the missing parents too, so the first folder gets plots with old
  // inside it, and the second only work.
  DirectoryListBoxTest() {
    QDir(first_.path()).mkpath("plots/old");
    QDir(second_.path()).mkpath("work");
  }

  // Both folders are deleted with the fixture, after the test body, so a list local to a test is
  // gone before its directories are.
  QTemporaryDir first_;
  QTemporaryDir second_;
};

TEST_F(DirectoryListBoxTest, EachDriveKeepsItsOwnDirectory) {
  DirectoryListBox list(first_.path(), first_.filePath("plots"), nullptr);
  // The spy is connected after construction, so it counts only the changes the test itself makes.
  const QSignalSpy changes(&list, &DirectoryListBox::Changed);

  list.SetDrive(second_.path());  // a drive not visited yet starts at its root
  EXPECT_EQ(list.Directory(), second_.path());
  list.OpenDirectory(second_.filePath("work"));
  list.SetDrive(first_.path());
  EXPECT_EQ(list.Directory(), first_.filePath("plots"));
  list.SetDrive(second_.path());
  EXPECT_EQ(list.Directory(), second_.filePath("work"));
  // One signal for each step so far: to the second root, into work, back to plots, and again to
  // work.
  EXPECT_EQ(changes.count(), 4);

  list.SetDrive(second_.path());  // the same drive changes nothing
  list.OpenDirectory(second_.filePath("work"));
  EXPECT_EQ(changes.count(), 4);
}

TEST_F(DirectoryListBoxTest, ListsTheLevelsThenTheSubdirectories) {
  DirectoryListBox list(first_.path(), first_.filePath("plots"), nullptr);
  QStringList entries;
  // Row 0 is the drive's root with its full path; the levels below it and the subdirectories show
  // bare names.
  for (int row = 0; row < list.count(); ++row) entries.append(list.item(row)->text());
  EXPECT_EQ(entries, QStringList({first_.path(), "plots", "old"}));
  EXPECT_EQ(list.currentItem()->text(), "plots");
}

TEST_F(DirectoryListBoxTest, ADirectoryThatCannotBeReadLeavesTheListWhereItWas) {
  DirectoryListBox list(first_.path(), first_.path(), nullptr);
  const QString gone = first_.filePath("gone");
  try {
    list.OpenDirectory(gone);
    ADD_FAILURE() << "opened a directory that does not exist";
  } catch (const PlotError& error) {
    EXPECT_STREQ(error.what(), "File not found");
  }
  EXPECT_EQ(list.Directory(), first_.path());
  list.SetDrive(second_.path());
  // The directory goes while the list still stands in it, so the next line also checks that
  // leaving a vanished directory works. Only the return to it throws, and the list then stays on
  // the first drive.
  QDir(second_.path()).removeRecursively();
  list.SetDrive(first_.path());
  EXPECT_THROW(list.SetDrive(second_.path()), PlotError);
  EXPECT_EQ(list.Directory(), first_.path());
}

}  // namespace
}  // namespace plt
