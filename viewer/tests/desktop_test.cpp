// What the desktop needs of the window: buttons that say what they do,
// Qt's own dialogs in the user's language, and plot files dropped from a
// file manager.
#include <QAbstractButton>
#include <QLibraryInfo>
#include <QMimeData>

#include "dropped_file.h"
#include "file_names.h"
#include "viewer_application.h"
#include "viewer_fixture.h"

namespace plt::testing {
namespace {

class DesktopTest : public ViewerTest {};

TEST_F(DesktopTest, EachButtonSaysWhatItDoes) {
  const struct {
    const char* button;
    const char* name;  // for screen readers; the tooltip adds the key
  } cases[] = {
      {"Button2", "Save the picture as a BMP file"},   {"Button6", "Move the drawing 10 pixels left"},
      {"Button7", "Move the drawing 10 pixels right"}, {"Button8", "Move the drawing 10 pixels up"},
      {"Button9", "Move the drawing 10 pixels down"},  {"Button3", "Close the viewer"},
  };
  StartWindow();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.button);
    const auto* button = Find<QAbstractButton>(c.button);
    EXPECT_EQ(button->accessibleName(), c.name);
    EXPECT_TRUE(button->toolTip().startsWith(c.name)) << button->toolTip().toStdString();
  }
}

// The message box's and the save dialog's buttons come from Qt's own
// translations.
TEST(QtTranslationsTest, GermanDialogsSpeakGerman) {
  const QString translations = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
  if (!QFile::exists(translations + "/qtbase_de.qm"))
    GTEST_SKIP() << "no qtbase_de.qm in " << translations.toStdString();
  const auto german = QtTranslations(QLocale(QLocale::German, QLocale::Germany));
  ASSERT_NE(german, nullptr);
  EXPECT_EQ(german->translate("QPlatformTheme", "Cancel"), "Abbrechen");
}

TEST(DroppedFileTest, TakesTheFirstLocalFileOfTheUriList) {
  const struct {
    QByteArray uri_list;
    QByteArray path;  // empty: nothing to open
  } cases[] = {
      {"file:///tmp/a.plt\r\n", "/tmp/a.plt"},
      {"file:///tmp/a%20b.plt\r\nfile:///tmp/c.plt\r\n", "/tmp/a b.plt"},
      {"file://localhost/tmp/caf%E9.plt", "/tmp/caf\xe9.plt"},  // Latin-1: the byte itself
      {"file:/tmp/a.plt", "/tmp/a.plt"},
      {"# a comment\r\nfile:///tmp/a.plt\r\n", "/tmp/a.plt"},
      {"file://server/share/a.plt", ""},  // another machine's file
      {"https://example.org/a.plt", ""},
      {"", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.uri_list.toStdString());
    QMimeData data;
    data.setData("text/uri-list", c.uri_list);
    EXPECT_EQ(EncodedName(DroppedFile(data)), c.path);
  }
}

}  // namespace
}  // namespace plt::testing
