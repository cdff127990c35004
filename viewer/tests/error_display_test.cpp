// Errors of a redraw reach the one error box, and the window goes on.
#include <QFile>

#include "modal_answers.h"
#include "viewer_fixture.h"

namespace plt::testing {
namespace {

class ErrorDisplayTest : public ViewerTest {};

TEST_F(ErrorDisplayTest, ABadFileShowsItsMessageAndTheWindowGoesOn) {
  struct Case {
    const char* name;
    QByteArray text;
    bool removed_after_listing;
    QString message;
  };
  const Case cases[] = {
      {"malformed.plt", "PU0 0;\nPD2400 0;\nPD12a 5;\nPD0 0;\n", false, "'12a' is not a valid floating point value."},
      {"two-points.plt", "PD1.2.5 3400;\n", false, "'1.2.5' is not a valid floating point value."},
      {"vanished.plt", kCorner, true, "File not found."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    WriteFile(c.name, c.text);
    WriteFile("good.plt", "PU0 0;\nPD12000 -7200;\n");
    StartWindow();
    ChooseFile("good.plt");
    if (c.removed_after_listing) QFile::remove(FolderPath(c.name));

    EXPECT_EQ(ErrorShownBy([&] { ChooseFile(c.name); }), c.message);
    // The redraw stopped in its first pass: a white picture, the strips as
    // the last file left them.
    EXPECT_EQ(LabelText(), FolderPath(c.name));
    EXPECT_EQ(BlackPixels(Picture()), Pixels());
    EXPECT_EQ(RedStrips(), std::set<std::string>({"Panel2", "Panel5"}));

    // A pan click tries the same file again.
    EXPECT_EQ(ErrorShownBy([&] { Click("Button7"); }), c.message);

    // The window is still usable.
    ChooseFile("good.plt");
    EXPECT_EQ(Picture().pixelColor(420, 250), QColor(Qt::black));
    QFile::remove(FolderPath(c.name));
  }
}

TEST_F(ErrorDisplayTest, ExitWorksRightAfterAnErrorBox) {
  WriteFile("malformed.plt", "PD1 5x;\n");
  StartWindow();
  EXPECT_EQ(ErrorShownBy([&] { ChooseFile("malformed.plt"); }), "'5x' is not a valid floating point value.");
  Click("Button3");
  EXPECT_FALSE(window_->isVisible());
}

}  // namespace
}  // namespace plt::testing
