/*
 * Checks that LocaleDecimalSeparator() takes its answer from the process environment on each call:
 * the test changes LC_ALL, LC_NUMERIC and LANG through scoped guards and expects the result to
 * change with them.
 */
#include "decimal_separator.h"

#include <stdlib.h>

#include <clocale>
#include <locale.h>
#include <string>

#include <gtest/gtest.h>

namespace plt {
namespace {

// Sets an environment variable for the life of the object.
class ScopedEnv {
 public:
  ScopedEnv(const char* name, const char* value) : name_(name) {
    // Copied into a string before setenv, which may overwrite or free what getenv returned.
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
  // Empty when the variable was not set, which differs from set to "".
  std::optional<std::string> old_;
};

bool LocaleExists(const char* name) {
  const locale_t locale = newlocale(LC_NUMERIC_MASK, name, nullptr);
  if (locale != nullptr) freelocale(locale);
  return locale != nullptr;
}

TEST(LocaleDecimalSeparatorTest, FollowsTheNumericLocale) {
  {
    ScopedEnv all("LC_ALL", "C");
    EXPECT_EQ(LocaleDecimalSeparator(), '.');
  }
  {
    ScopedEnv all("LC_ALL", "no_SUCH.locale");
    EXPECT_EQ(LocaleDecimalSeparator(), '.');
  }
  if (!LocaleExists("de_DE.UTF-8")) GTEST_SKIP() << "the de_DE.UTF-8 locale is not installed";
  // An empty LC_ALL counts as unset, so LC_NUMERIC decides below.
  ScopedEnv all("LC_ALL", "");
  ScopedEnv lang("LANG", "C");
  {
    ScopedEnv numeric("LC_NUMERIC", "de_DE.UTF-8");
    EXPECT_EQ(LocaleDecimalSeparator(), ',');
  }
  ScopedEnv all_german("LC_ALL", "de_DE.UTF-8");
  ScopedEnv numeric("LC_NUMERIC", "C");
  EXPECT_EQ(LocaleDecimalSeparator(), ',');  // LC_ALL wins
}

}  // namespace
}  // namespace plt
