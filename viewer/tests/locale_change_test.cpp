// The decimal separator follows a change of the system locale.
#include <cstdlib>

#include <QApplication>
#include <QEvent>

#include "modal_answers.h"
#include "viewer_fixture.h"

namespace plt::testing {
namespace {

// Sets an environment variable for the life of the object.
class ScopedVariable {
 public:
  ScopedVariable(const char* name, const QByteArray& value)
      : name_(name), old_(qgetenv(name)), was_set_(qEnvironmentVariableIsSet(name)) {
    qputenv(name, value);
  }
  ~ScopedVariable() { was_set_ ? qputenv(name_, old_) : qunsetenv(name_); }

 private:
  const char* name_;
  QByteArray old_;
  bool was_set_;
};

class LocaleChangeTest : public ViewerTest {
 protected:
  // Compiles a German locale, whose decimal separator is a comma, into a
  // private folder.
  void SetUp() override {
    const QString command = "localedef -i de_DE -f UTF-8 '" + locales_.filePath("de_DE.UTF-8") + "' >/dev/null 2>&1";
    if (std::system(command.toLocal8Bit().constData()) != 0) {
      GTEST_SKIP() << "localedef cannot build de_DE.UTF-8";
    }
  }

  QTemporaryDir locales_;
  ScopedVariable all_{"LC_ALL", "C"};
};

TEST_F(LocaleChangeTest, TheNextRedrawUsesTheNewSeparator) {
  // The corner plot with a decimal comma.
  WriteFile("comma.plt", "PU0 0;\nPD2400 0;\nPD2400 2400,0;\n");
  WriteFile("other.plt", "");
  StartWindow();
  EXPECT_EQ(ErrorShownBy([&] { ChooseFile("comma.plt"); }), "'2400,0' is not a valid floating point value.");

  const ScopedVariable locale_path("LOCPATH", locales_.path().toLocal8Bit());
  const ScopedVariable german("LC_ALL", "de_DE.UTF-8");
  ChooseFile("other.plt");
  // Until the system announces the change, the separator stays as it was.
  EXPECT_EQ(ErrorShownBy([&] { ChooseFile("comma.plt"); }), "'2400,0' is not a valid floating point value.");

  QEvent change(QEvent::LocaleChange);
  QApplication::sendEvent(window_.get(), &change);
  ChooseFile("other.plt");
  EXPECT_EQ(ErrorShownBy([&] { ChooseFile("comma.plt"); }), std::nullopt);
  EXPECT_EQ(BlackPixels(Picture()), CornerPixels());
}

}  // namespace
}  // namespace plt::testing
