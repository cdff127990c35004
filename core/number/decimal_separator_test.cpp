#include "decimal_separator.h"

#include <stdlib.h>

#include <cstdlib>
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "temp_dir.h"

namespace plt {
namespace {

// Sets an environment variable for the life of the object.
class ScopedEnv {
 public:
  ScopedEnv(const char* name, const char* value) : name_(name) {
    if (const char* old = getenv(name)) old_ = old;
    setenv(name, value, 1);
  }
  ~ScopedEnv() {
    if (old_) {
      setenv(name_, old_->c_str(), 1);
    } else {
      unsetenv(name_);
    }
  }

 private:
  const char* name_;
  std::optional<std::string> old_;
};

// Compiles a German locale, whose decimal separator is a comma, into a
// private folder so that the test needs no locale installed system-wide.
class LocaleDecimalSeparatorTest : public ::testing::Test {
 protected:
  void SetUp() override {
    const std::string command =
        "localedef -i de_DE -f UTF-8 '" + (locales_.path() / "de_DE.UTF-8").string() + "' >/dev/null 2>&1";
    if (std::system(command.c_str()) != 0) GTEST_SKIP() << "localedef cannot build de_DE.UTF-8";
  }

  testing::TempDir locales_;
  ScopedEnv locale_path_{"LOCPATH", locales_.path().c_str()};
  ScopedEnv lang_{"LANG", "C"};
  ScopedEnv all_{"LC_ALL", ""};
  ScopedEnv numeric_{"LC_NUMERIC", "C"};
};

TEST_F(LocaleDecimalSeparatorTest, FollowsTheNumericLocale) {
  EXPECT_EQ(LocaleDecimalSeparator(), '.');
  {
    ScopedEnv numeric("LC_NUMERIC", "de_DE.UTF-8");
    EXPECT_EQ(LocaleDecimalSeparator(), ',');
  }
  {
    ScopedEnv all("LC_ALL", "de_DE.UTF-8");  // LC_ALL wins over LC_NUMERIC
    EXPECT_EQ(LocaleDecimalSeparator(), ',');
  }
  {
    ScopedEnv numeric("LC_NUMERIC", "");
    ScopedEnv lang("LANG", "de_DE.UTF-8");  // LANG when nothing else is set
    EXPECT_EQ(LocaleDecimalSeparator(), ',');
  }
  ScopedEnv all("LC_ALL", "no_SUCH.locale");
  EXPECT_EQ(LocaleDecimalSeparator(), '.');
}

}  // namespace
}  // namespace plt
