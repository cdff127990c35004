/*
 * Checks the rule on a table of endings with codes below, at and above that of '.', together with
 * the empty message and a byte beyond ASCII.
 */
#include "error_message.h"

#include <gtest/gtest.h>

namespace plt {
namespace {

TEST(WithFinalFullStopTest, AddsAStopOnlyAfterCharactersAboveTheStop) {
  struct Case {
    std::string message;
    std::string shown;
  } const cases[] = {
      {"File not found", "File not found."},
      {"Already ends.", "Already ends."},
      {"Exclaims!", "Exclaims!"},  // '!' sorts below '.'
      {"Ends in a comma,", "Ends in a comma,"},
      {"Ends in a slash/", "Ends in a slash/."},  // '/' is the first code above '.'
      {"Ends in a quote'", "Ends in a quote'"},
      {"", ""},
      {"Ends in a high byte\xE9", "Ends in a high byte\xE9."},
  };
  // The message is printed on failure, as the cases have no names.
  for (const Case& c : cases) EXPECT_EQ(WithFinalFullStop(c.message), c.shown) << c.message;
}

}  // namespace
}  // namespace plt
