// Beside the path stands what the picture does not show plainly: that it
// shows nothing of the plot, or shows it simplified.
#include <string>

#include "modal_answers.h"
#include "path_label.h"
#include "viewer_fixture.h"

namespace plt::testing {
namespace {

class PlotNotesTest : public ViewerTest {
 protected:
  QString Notes() const { return Find<PathLabel>("Label1")->Notes(); }
};

// Rectangles of 100 x 100 pixels, cross-hatched at the finest spacing,
// ask for far more generated moves than the file's size allows.
QByteArray FileAskingForTooManyMoves() {
  std::string hatched = "IN;SP1;FT4,0.0001,30;";
  for (int i = 0; i < 3000; ++i) hatched += "RA2400,2400;";
  return QByteArray::fromStdString(hatched);
}

TEST_F(PlotNotesTest, SaysWhatThePictureDoesNotShow) {
  const struct {
    const char* what;
    QByteArray file;
    const char* notes;
  } cases[] = {
      {"a plot drawn whole", "PU0 0;\nPD2400 0;\n", ""},
      {"an empty file", "", "Nothing drawn"},
      {"a text file", "Dear reader,\nthis is no plot.\n", "Nothing drawn"},
      {"a plot wholly beside the picture", "PU-90000 0;\nPD-80000 0;\n", "Nothing drawn"},
      {"a plot past the budget of generated moves", FileAskingForTooManyMoves(), "Drawn simplified"},
      {"pages of nothing but a page beyond the picture", "IN;PU-90000,0;PD-80000,0;PG;PU0,0;PD100,0;PG;",
       "Page 1 of 2 · Nothing drawn"},
  };
  const auto name_of = [](const char* what) { return QString::fromUtf8(what).replace(' ', '-') + ".plt"; };
  for (const auto& c : cases) WriteFile(name_of(c.what), c.file);
  StartWindow();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    ChooseFile(name_of(c.what));
    EXPECT_EQ(Notes().toStdString(), c.notes);
  }
}

// A redraw that stops on an error has not drawn the plot to its end, and
// says nothing of what it drew.
TEST_F(PlotNotesTest, SaysNothingOfAPlotThatStopsOnAnError) {
  WriteFile("empty.plt", "");
  WriteFile("typo.plt", "PU0 0;\nPD12a 5;\n");
  StartWindow();
  ChooseFile("empty.plt");
  EXPECT_EQ(Notes().toStdString(), "Nothing drawn");
  EXPECT_TRUE(ErrorShownBy([this] { ChooseFile("typo.plt"); }));
  EXPECT_EQ(Notes().toStdString(), "");
}

}  // namespace
}  // namespace plt::testing
