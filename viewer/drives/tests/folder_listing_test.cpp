// Listing a folder's plot files and subfolders in one pass.
#include "drive_reads.h"

#include <sys/stat.h>

#include <cerrno>

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace plt {
namespace {

class FolderListingTest : public ::testing::Test {
 protected:
  void SetUp() override {
    for (const char* name : {"b.plt", "A.PLT", "c.Plt", ".hidden.plt", "notes.txt", "plt"}) {
      QFile file(folder_.filePath(name));
      ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    for (const char* name : {"sub", "folder.plt", ".hidden"}) {
      ASSERT_TRUE(QDir(folder_.path()).mkdir(name));
    }
    QFile::link(folder_.filePath("b.plt"), folder_.filePath("link.plt"));
    QFile::link(folder_.filePath("sub"), folder_.filePath("link to sub"));
    QFile::link(folder_.filePath("gone"), folder_.filePath("dangling.plt"));
    mkfifo(QFile::encodeName(folder_.filePath("fifo.plt")).constData(), 0600);
  }

  QTemporaryDir folder_;
};

TEST_F(FolderListingTest, ListsEachKindSortedWithoutCase) {
  const struct {
    EntryKind kind;
    QStringList names;
  } cases[] = {
      {EntryKind::kPlotFile, {"A.PLT", "b.plt", "c.Plt", "link.plt"}},
      {EntryKind::kFolder, {"folder.plt", "link to sub", "sub"}},
  };
  for (const auto& c : cases) {
    const FolderListing listing = ListFolderWithin(folder_.path(), c.kind);
    EXPECT_EQ(listing.open_error, 0);
    EXPECT_EQ(listing.names, c.names);
  }
}

TEST_F(FolderListingTest, AFolderThatCannotBeOpenedGivesItsError) {
  const FolderListing listing = ListFolderWithin(folder_.filePath("gone"), EntryKind::kFolder);
  EXPECT_EQ(listing.open_error, ENOENT);
  EXPECT_TRUE(listing.names.isEmpty());
  EXPECT_EQ(ListFolderWithin(folder_.filePath("b.plt"), EntryKind::kPlotFile).open_error, ENOTDIR);
}

// The file list shows the extensions of the package's media type for plot
// files, in any case; a name only ending in the same letters does not count.
TEST(PlotFileNamesTest, ListsEveryExtensionOfThePlotMediaTypeInAnyCase) {
  struct Case {
    const char* name;
    bool listed;
  };
  const Case cases[] = {
      {"a.plt", true},   {"B.PLT", true},      {"c.hpgl", true},  {"D.HPGL", true},        {"e.hgl", true},
      {"F.Hgl", true},   {"g.hpg", true},      {"H.HPG", true},   {"chart.v2.hpgl", true}, {".hidden.hpgl", false},
      {"i.hp", false},   {"j.hpgl2", false},   {"k.gplt", false},  // gnuplot's, not a plot file
      {"l.xhpg", false}, {"m.plt.txt", false}, {"hpgl", false},
  };
  const QTemporaryDir folder;
  QStringList listed;
  for (const Case& c : cases) {
    QFile file(folder.filePath(c.name));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << c.name;
    if (c.listed) listed.append(c.name);
  }
  listed.sort(Qt::CaseInsensitive);
  EXPECT_EQ(ListFolderWithin(folder.path(), EntryKind::kPlotFile).names, listed);
}

// Case is folded for every script; names sort by the UTF-8 bytes of their
// folded forms, so letters with accents come after "z".
TEST(FolderListingSortTest, NonAsciiNamesSortWithoutCase) {
  const QTemporaryDir folder;
  const QStringList sorted = {"apple", "Zebra", "ärger", "éclair", "ÉMILE", "Été", "ψ", "Ω"};
  for (const QString& name : sorted) ASSERT_TRUE(QDir(folder.path()).mkdir(name)) << name.toStdString();
  EXPECT_EQ(ListFolderWithin(folder.path(), EntryKind::kFolder).names, sorted);
}

}  // namespace
}  // namespace plt
