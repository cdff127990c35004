/*
 * Runs the first pass on small plot files and checks the error, the reader chosen and, where no
 * error is expected, the moves which that reader then gives.
 */
#include "auto_source.h"

#include <string>

#include <gtest/gtest.h>

#include "messages.h"
#include "move_record.h"
#include "temp_dir.h"

namespace plt {
namespace {

// One real file for each way the reader choice can go.
TEST(AutoSourceTest, ChoosesTheReaderByWhatTheLineReaderMakesOfTheFile) {
  const struct {
    const char* why;
    const char* file;
    PlotReader chosen;
    std::string error;  // of the first pass
    const char* moves;  // read by the reader chosen
  } cases[] = {
      {"drawn by the line reader", "PU0 0;\nPD2400 0;\n", PlotReader::kLines, "", "U0,0 D2400,0"},
      {"a typo in a move keeps its message", "PU0 0;\nPD12a 5;\n", PlotReader::kLines, testing::InvalidMessage("12a"),
       ""},
      {"a PD with commas is the plotter language", "PD100,0,100,100;\n", PlotReader::kHpgl, "", "U0,0 D100,0 D100,100"},
      {"command pairs without terminators are the plotter language", "PUPA1600 -600\nPDPA0 -1200\n", PlotReader::kHpgl,
       "", "U1600,-600 D0,-1200"},
      {"nothing drawn by either", "IN;SP1;\n", PlotReader::kHpgl, "", ""},
  };
  const testing::TempDir dir;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.why);
    const std::string path = dir.Write("plot.plt", c.file);
    AutoSource source(PlotFile{path});
    EXPECT_EQ(testing::PlotErrorOf([&] { source.MeasureExtent(RedrawThreads{}); }), c.error);
    // Holds for the failing file too: the choice is stored before the line reader's error is
    // raised again.
    EXPECT_EQ(source.Chosen(), c.chosen);
    // A reading pass over the file with the typo would meet the same bad line, so no moves are
    // compared for it.
    if (!c.error.empty()) continue;
    testing::MoveRecord record;
    source.ReadMoves(record);
    EXPECT_EQ(record.text(), c.moves);
  }
}

}  // namespace
}  // namespace plt
