// A plot of several pages names the page shown beside its path, and PgUp and
// PgDn turn its pages; a plot of one page names none, and the keys are the
// lists' again.
#include <QListWidget>
#include <QTest>

#include "path_label.h"
#include "viewer_fixture.h"

namespace plt::testing {
namespace {

// Both pages start at 1000,1000, but the first draws a level line and the second an upright one,
// so their pictures differ. The closing PG adds no third page.
constexpr char kTwoPages[] = "IN;PU1000,1000;PD3000,1000;PG;PU1000,1000;PD1000,3000;PG;";
// The second page's strokes as a plot of their own: its picture is the reference for that page.
constexpr char kSecondPageAlone[] = "IN;PU1000,1000;PD1000,3000;";

class PageTest : public ViewerTest {
 protected:
  QString PageCaption() const { return Find<PathLabel>("Label1")->Notes(); }
  void Press(Qt::Key key) {
    // The key goes to the window, not to a list. Waiting for the redraw lets callers read caption
    // and picture at once.
    QTest::keyClick(window_.get(), key);
    WaitForRedraw();
  }
};

TEST_F(PageTest, PgUpAndPgDnTurnThePagesOfAPlotOfSeveral) {
  WriteFile("alone.plt", kSecondPageAlone);
  WriteFile("pages.plt", kTwoPages);
  StartWindow();
  ChooseFile("alone.plt");
  const QImage second_page = Picture();
  EXPECT_EQ(PageCaption(), "");

  ChooseFile("pages.plt");
  EXPECT_EQ(PageCaption(), "Page 1 of 2");
  const QImage first_page = Picture();
  // Neither picture may be blank, or a page that draws nothing could pass for a match.
  EXPECT_NE(BlackPixels(first_page), Pixels{});
  EXPECT_NE(BlackPixels(second_page), Pixels{});
  EXPECT_NE(first_page, second_page);
  const struct {
    Qt::Key key;
    const char* caption;
    const QImage& picture;
  } steps[] = {
      {Qt::Key_PageDown, "Page 2 of 2", second_page},
      {Qt::Key_PageDown, "Page 2 of 2", second_page},
      {Qt::Key_PageUp, "Page 1 of 2", first_page},
      {Qt::Key_PageUp, "Page 1 of 2", first_page},
  };
  // The second press of each key finds no page further on and must leave caption and picture as
  // they are.
  for (const auto& step : steps) {
    Press(step.key);
    EXPECT_EQ(PageCaption(), step.caption);
    EXPECT_EQ(Picture(), step.picture);
  }
  EXPECT_EQ(LabelText(), FolderPath("pages.plt"));
}

// Another file starts at its first page; the other view keeps the page.
TEST_F(PageTest, AnotherFileStartsAtItsFirstPage) {
  WriteFile("a.plt", kTwoPages);
  // With as many pages as a.plt, a page number carried over would show as "Page 2 of 2".
  WriteFile("b.plt", kTwoPages);
  StartWindow();
  ChooseFile("a.plt");
  Press(Qt::Key_PageDown);
  Click("CheckBox1");
  EXPECT_EQ(PageCaption(), "Page 2 of 2");
  ChooseFile("b.plt");
  EXPECT_EQ(PageCaption(), "Page 1 of 2");
}

TEST_F(PageTest, AFileRewrittenWithFewerPagesShowsItsLast) {
  WriteFile("alone.plt", kSecondPageAlone);
  WriteFile("pages.plt", kTwoPages);
  StartWindow();
  ChooseFile("alone.plt");
  const QImage second_page = Picture();
  ChooseFile("pages.plt");
  Press(Qt::Key_PageDown);
  // Page 2 is showing when the file shrinks to one page; F5 must fall back to that page, which
  // draws what page 2 drew.
  WriteFile("pages.plt", kSecondPageAlone);
  Press(Qt::Key_F5);
  EXPECT_EQ(PageCaption(), "");
  EXPECT_EQ(Picture(), second_page);
}

TEST_F(PageTest, OnAPlotOfOnePageTheKeysAreTheLists) {
  for (const char* name : {"a.plt", "b.plt", "c.plt"}) WriteFile(name, kSecondPageAlone);
  StartWindow();
  ChooseFile("a.plt");
  auto* files = Find<QListWidget>("FileListBox1");
  files->setFocus();
  // Sent to the list itself: its three names fit one view, so PgDn jumps from a.plt to the last,
  // c.plt.
  QTest::keyClick(files, Qt::Key_PageDown);
  EXPECT_EQ(SelectedFiles(), QStringList({"c.plt"}));
}

}  // namespace
}  // namespace plt::testing
