// A long path in the label: cut in the middle at the label's edge, so that
// the file's name shows, with the whole path in the caption and tooltip.
#include <QLabel>

#include "viewer_fixture.h"

namespace plt::testing {
namespace {

class PathLabelTest : public ViewerTest {};

TEST_F(PathLabelTest, ALongPathIsElidedInTheMiddleWithinTheLabel) {
  const QString folder = QString(60, 'd') + "/" + QString(60, 'e');
  MakeFolder(folder);
  WriteFile(folder + "/drawing.plt", kCorner);
  StartWindow(FolderPath(folder));
  ChooseFile("drawing.plt");

  const QString path = FolderPath(folder + "/drawing.plt");
  auto* label = Find<QLabel>("Label1");
  EXPECT_EQ(LabelText(), path);
  EXPECT_EQ(label->toolTip(), path);
  EXPECT_LT(label->geometry().right(), Find<QWidget>("Button6")->geometry().left());

  const QString shown = label->fontMetrics().elidedText(path, Qt::ElideMiddle, label->contentsRect().width());
  EXPECT_NE(shown, path);
  EXPECT_TRUE(shown.endsWith("/drawing.plt")) << shown.toStdString();
  QLabel expected(shown, label->parentWidget());
  expected.setGeometry(label->geometry());
  EXPECT_EQ(label->grab().toImage(), expected.grab().toImage());
}

}  // namespace
}  // namespace plt::testing
