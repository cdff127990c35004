// The decimal separator does not depend on the locale.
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

class LocaleTest : public ViewerTest {
 protected:
  // Compiles a German and a Russian locale, whose decimal separator is a
  // comma, into a private folder.
  void SetUp() override {
    for (const char* locale : {"de_DE", "ru_RU"}) {
      const QString command = QString("localedef -i %1 -f UTF-8 '%2' >/dev/null 2>&1")
                                  .arg(locale, locales_.filePath(QString(locale) + ".UTF-8"));
      if (std::system(command.toLocal8Bit().constData()) != 0) GTEST_SKIP() << "localedef cannot build " << locale;
    }
  }

  QTemporaryDir locales_;
  ScopedVariable locale_path_{"LOCPATH", locales_.path().toLocal8Bit()};
  ScopedVariable all_{"LC_ALL", "C"};
};

// A coordinate may use a full stop or a comma as its decimal separator,
// whatever the locale and whatever changes of it the system announces.
TEST_F(LocaleTest, EitherSeparatorDrawsUnderEveryLocale) {
  WriteFile("point.plt", "PU0 0;\nPD2400 0;\nPD2400 2400.0;\n");
  WriteFile("comma.plt", "PU0 0;\nPD2400 0;\nPD2400 2400,0;\n");
  StartWindow();
  for (const char* locale : {"C", "de_DE.UTF-8", "ru_RU.UTF-8"}) {
    SCOPED_TRACE(locale);
    const ScopedVariable chosen("LC_ALL", locale);
    QEvent change(QEvent::LocaleChange);
    QApplication::sendEvent(window_.get(), &change);
    for (const char* file : {"point.plt", "comma.plt"}) {
      EXPECT_EQ(ErrorShownBy([&] { ChooseFile(file); }), std::nullopt) << file;
      EXPECT_EQ(BlackPixels(Picture()), CornerPixels()) << file;
    }
  }
}

}  // namespace
}  // namespace plt::testing
