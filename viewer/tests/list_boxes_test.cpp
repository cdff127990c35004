// The three lists alone: their setters emit nothing and say whether anything
// changed; a user's wish is only reported. The directory list's drives each
// remember their own current directory.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include "directory_list_box.h"
#include "drive_combo_box.h"
#include "file_list_box.h"
#include "plot_error.h"

namespace plt {
namespace {

// Gathers the rows from top to bottom, so that a comparison covers their order and number as well
// as their text.
QStringList EntriesOf(const QListWidget& list) {
  QStringList entries;
  for (int row = 0; row < list.count(); ++row) entries.append(list.item(row)->text());
  return entries;
}

// Folders stand in for the mount points of two drives.
class DirectoryListBoxTest : public ::testing::Test {
 protected:
  // mkpath also makes missing parents: the first folder gets plots and, in it, old.
  DirectoryListBoxTest() {
    QDir(first_.path()).mkpath("plots/old");
    QDir(second_.path()).mkpath("work");
  }

  QTemporaryDir first_;
  QTemporaryDir second_;
};

// The list goes from plots on the first drive to the second's root, into work there, back to plots
// and again to work, so each return must find the directory left behind.
TEST_F(DirectoryListBoxTest, EachDriveKeepsItsOwnDirectory) {
  DirectoryListBox list(first_.path(), first_.filePath("plots"), nullptr);
  const QSignalSpy requests(&list, &DirectoryListBox::OpenRequested);

  EXPECT_TRUE(list.SetDrive(second_.path()));  // a drive not visited yet starts at its root
  EXPECT_EQ(list.Directory(), second_.path());
  EXPECT_TRUE(list.OpenDirectory(second_.filePath("work")));
  EXPECT_TRUE(list.SetDrive(first_.path()));
  EXPECT_EQ(list.Directory(), first_.filePath("plots"));
  EXPECT_TRUE(list.SetDrive(second_.path()));
  EXPECT_EQ(list.Directory(), second_.filePath("work"));

  EXPECT_FALSE(list.SetDrive(second_.path()));  // the same drive changes nothing
  EXPECT_FALSE(list.OpenDirectory(second_.filePath("work")));
  // The spy has listened since before the first SetDrive, so zero covers the calls that moved the
  // list as well as the two that changed nothing.
  EXPECT_EQ(requests.count(), 0);
}

TEST_F(DirectoryListBoxTest, ListsTheLevelsThenTheSubdirectories) {
  DirectoryListBox list(first_.path(), first_.filePath("plots"), nullptr);
  EXPECT_EQ(EntriesOf(list), QStringList());  // nothing is read before the start
  list.FillAtStart();
  // The root shows as its full path, the levels below it by their bare names.
  EXPECT_EQ(EntriesOf(list), QStringList({first_.path(), "plots", "old"}));
  EXPECT_EQ(list.currentItem()->text(), "plots");
}

TEST_F(DirectoryListBoxTest, EnterOnAnEntryOnlyAsksToOpenIt) {
  DirectoryListBox list(first_.path(), first_.filePath("plots"), nullptr);
  list.FillAtStart();
  QSignalSpy requests(&list, &DirectoryListBox::OpenRequested);
  // Row 2 is "old", after the root in row 0 and "plots" in row 1.
  list.setCurrentRow(2);
  QTest::keyClick(&list, Qt::Key_Return);
  // An assertion that ends the test, because front() on an empty spy is undefined.
  ASSERT_EQ(requests.count(), 1);
  EXPECT_EQ(requests.front().front().toString(), first_.filePath("plots/old"));
  EXPECT_EQ(list.Directory(), first_.filePath("plots"));
  EXPECT_EQ(EntriesOf(list), QStringList({first_.path(), "plots", "old"}));
}

TEST_F(DirectoryListBoxTest, ADirectoryThatCannotBeReadLeavesTheListWhereItWas) {
  DirectoryListBox list(first_.path(), first_.path(), nullptr);
  const QString gone = first_.filePath("gone");
  // Caught by hand instead of with EXPECT_THROW, so that the message can be checked too.
  try {
    list.OpenDirectory(gone);
    ADD_FAILURE() << "opened a directory that does not exist";
  } catch (const PlotError& error) {
    EXPECT_STREQ(error.what(), "File not found");
  }
  EXPECT_EQ(list.Directory(), first_.path());
  // The second drive is visited while its folder exists and left before the folder goes, so the
  // failing SetDrive is a return to a known drive and must leave the list on the first.
  list.SetDrive(second_.path());
  QDir(second_.path()).removeRecursively();
  list.SetDrive(first_.path());
  EXPECT_THROW(list.SetDrive(second_.path()), PlotError);
  EXPECT_EQ(list.Directory(), first_.path());
}

TEST(FileListBoxTest, SettersEmitNothingAndSayWhetherTheyChangedIt) {
  QTemporaryDir folder;
  // Opening for writing creates the empty file, and the temporary QFile closes it at the end of
  // the statement.
  for (const char* name : {"a.plt", "b.plt"}) QFile(folder.filePath(name)).open(QIODevice::WriteOnly);
  FileListBox list(nullptr);
  const QSignalSpy changes(&list, &FileListBox::Changed);

  EXPECT_TRUE(list.SetDirectory(folder.path()));
  EXPECT_FALSE(list.SetDirectory(folder.path()));
  EXPECT_EQ(EntriesOf(list), QStringList({"a.plt", "b.plt"}));
  EXPECT_TRUE(list.SelectFile(folder.filePath("b.plt")));
  // No c.plt exists in the folder: the call gives false and b.plt stays selected.
  EXPECT_FALSE(list.SelectFile(folder.filePath("c.plt")));
  EXPECT_EQ(list.FileName(), folder.filePath("b.plt"));
  EXPECT_EQ(changes.count(), 0);

  // b.plt holds row 1, so row 0 is a real change and gives one signal.
  list.setCurrentRow(0);  // as the user would
  EXPECT_EQ(changes.count(), 1);
}

TEST(DriveComboBoxTest, SelectingTheDriveOfAPathEmitsNothing) {
  DriveComboBox drives(nullptr);
  const QSignalSpy changes(&drives, &DriveComboBox::Changed);
  EXPECT_FALSE(drives.SelectDriveOf(QDir::currentPath()));
  for (int i = 0; i < drives.count(); ++i) {
    const QString drive = drives.itemText(i);
    SCOPED_TRACE(drive.toStdString());
    // Taken before the call, which may change Drive(). The drives depend on the machine; where
    // only one is listed, just the unchanged case runs.
    const bool another = drive != drives.Drive();
    EXPECT_EQ(drives.SelectDriveOf(drive), another);
    EXPECT_EQ(drives.Drive(), drive);
  }
  EXPECT_EQ(changes.count(), 0);
}

}  // namespace
}  // namespace plt
