#include "plot_line.h"

#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "messages.h"
#include "plot_error.h"

namespace plt {
namespace {

using testing::InvalidMessage;

TEST(ParsePlotLineTest, ReadsMoves) {
  const struct {
    std::string line;
    bool pen_up;
    double x;
    double y;
  } cases[] = {
      {"PD1200 3400;", false, 1200, 3400},
      {"PU0 0;", true, 0, 0},
      {"PD-480 12.5;", false, -480, 12.5},
      {"PD-480 12,5;", false, -480, 12.5},  // either decimal separator
      {"PD1,5 -2.5;", false, 1.5, -2.5},
      {"PD1200,5 3400.25", false, 1200.5, 3400.25},
      {"PD1e3 2E-1;", false, 1000, 0.2},
      {"PD1200 3400 ;", false, 1200, 3400},  // a blank before the terminator
      {"PD10  20;", false, 10, 20},          // the Y text keeps its leading blank
      {"PD1200 3400", false, 1200, 3400},    // no terminator: the last digit stays
      {"PD1200 3400:", false, 1200, 3400},   // any non-digit terminates
      {"PU5 6\r", true, 5, 6},
      {"PD39 12.", false, 39, 12},  // found by fuzzing: a short line read 8 bytes at a time
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.line);
    const std::optional<TPlotCommand> command = ParsePlotLine(c.line);
    ASSERT_TRUE(command.has_value());
    EXPECT_EQ(command->PenUp, c.pen_up);
    EXPECT_EQ(command->X, c.x);
    EXPECT_EQ(command->Y, c.y);
  }
}

TEST(ParsePlotLineTest, SkipsLinesThatAreNotMoves) {
  for (const std::string line :
       {"", "P", "IN;", "SP1;", "PA;", "pd10 20;", "pu0 0;", " PD10 20;", "Pd10 20;", "XPD10 20;"}) {
    EXPECT_FALSE(ParsePlotLine(line).has_value()) << line;
  }
}

TEST(ParsePlotLineTest, ReportsTheTextThatDoesNotConvert) {
  const struct {
    std::string line;
    std::string message;
  } cases[] = {
      {"PD1200,3400;", InvalidMessage("")},  // no blank: the X text is empty
      {"PU;", InvalidMessage("")},
      {"PD", InvalidMessage("")},
      {"PD 1200 3400;", InvalidMessage("")},  // a blank right after the letters
      {"PU1200\t3400;", InvalidMessage("")},  // a tab is not a blank
      {"PD12a 5;", InvalidMessage("12a")},
      {"PD1 2 3;", InvalidMessage("2 3")},  // X fine, the Y text holds every later blank
      {"PD1 2;;", InvalidMessage("2;")},
      {"PDx y;", InvalidMessage("x")},  // X is converted first
      {"PD1 1E400;", "Floating point overflow"},
      {"PD1.5,2 3;", InvalidMessage("1.5,2")},  // one separator to a text
      {"PD1 2,,5;", InvalidMessage("2,,5")},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.line);
    try {
      ParsePlotLine(c.line);
      ADD_FAILURE() << "no error";
    } catch (const PlotError& error) {
      EXPECT_EQ(error.what(), c.message);
    }
  }
}

}  // namespace
}  // namespace plt
