#include "parallel_redraw.h"

#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <string>
#include <system_error>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "plot_error.h"
#include "preview.h"
#include "random_text_source.h"
#include "temp_dir.h"

namespace plt {
namespace {

// Everything a redraw leaves behind.
struct Outcome {
  std::string error;
  TEdgeFlags flags;
  std::int32_t offset_x = 0;
  TEdgeFlags shown;                 // the sides the target shows
  std::vector<std::uint8_t> bytes;  // of the picture
  std::optional<PixelPoint> pen;    // after a redraw that succeeded
  bool operator==(const Outcome&) const = default;
};

// Changes the plot file once, if asked to, when the redraw has opened it
// for the second pass.
using FileChange = std::function<void(const std::string& path)>;

class KeepingTarget : public PreviewTarget {
 public:
  KeepingTarget(std::string path, FileChange change) : path_(std::move(path)), change_(std::move(change)) {}
  Canvas& Picture() override { return picture; }
  void ShowPlotPath(const std::string&) override {}
  void ShowEdgeStrips(const TEdgeFlags& reached) override {
    if (change_) std::exchange(change_, nullptr)(path_);
    shown = reached;
  }

  Canvas picture;
  // As a redraw before left them, so that it shows which sides a failed
  // redraw showed.
  TEdgeFlags shown{.Left = true};

 private:
  std::string path_;
  FileChange change_;
};

// Redraws the plot at `path` panned one step right on `threads`, with the
// file changed by `change` between the passes.
Outcome Redraw(const std::string& path, const RedrawThreads& threads, const FileChange& change = nullptr) {
  PreviewState state;
  state.PlotPath = path;
  KeepingTarget target(path, change);
  ClearPicture(target.picture);
  Outcome outcome;
  try {
    RedrawPreview(state, target, PanDirection::kRight, threads);
  } catch (const PlotError& error) {
    outcome.error = error.what();
  }
  if (outcome.error.empty()) outcome.flags = state.measured->edges;
  outcome.offset_x = state.OffsetX;
  outcome.shown = target.shown;
  if (outcome.error.empty()) outcome.pen = target.picture.PenPosition();
  outcome.bytes.assign(target.picture.Bits(),
                       target.picture.Bits() + target.picture.Stride() * target.picture.Height());
  return outcome;
}

class ParallelRedrawTest : public ::testing::Test {
 protected:
  // Redraws `content` on one thread and on several, cut into parts as small
  // as its pen-up lines allow, and expects the same outcome every time.
  void ExpectSameAsOneThread(const std::string& content) {
    const std::string path = dir.Write("plot.plt", content);
    const Outcome one_thread = Redraw(path, RedrawThreads{});
    for (const unsigned count : {2u, 3u, 5u, 16u}) {
      EXPECT_TRUE(Redraw(path, RedrawThreads{count, 1}) == one_thread)
          << count << " threads; one thread: " << one_thread.error;
    }
  }

  testing::TempDir dir;
};

// `count` strokes of a pen-up move and two pen-down moves, spread over the
// picture; `step` shifts them.
std::string Strokes(int count, int step = 0) {
  std::string strokes;
  for (int i = 0; i < count; ++i) {
    const int x = (i * 1931 + step) % 9000 - 1000;
    const int y = (i * 2713 + step) % 7000 - 500;
    strokes += "PU" + std::to_string(x) + " " + std::to_string(y) + ";\n";
    strokes += "PD" + std::to_string(x + 400) + " " + std::to_string(y) + ";\n";
    strokes += "PD" + std::to_string(x / 2) + " " + std::to_string(y - 960) + ";\n";
  }
  return strokes;
}

TEST_F(ParallelRedrawTest, GivesTheOutcomeOfOneThread) {
  const struct {
    const char* why;
    std::string content;
  } cases[] = {
      {"strokes", Strokes(60)},
      {"pen-down moves before the first pen-up move", "PD2400 0;\nPD0 2400;\n" + Strokes(20)},
      {"no pen-up line to cut at", "PD2400 0;\nPD0 2400;\nPD4800 4800;\n"},
      {"lines that are no moves", "IN;\nSP1;\n" + Strokes(10) + "PA;\n\n pu0 0;\n" + Strokes(10, 7)},
      {"CR LF and lone CRs", "PU0 0;\r\nPD2400 0;\rPU4800 0;\r\n" + Strokes(10) + "PU1 1;\r\r\n" + Strokes(10, 3)},
      {"the last line without a line feed", Strokes(10) + "PU2400 2400;\nPD0 0;"},
      {"the sides crossed in different parts",
       Strokes(10) + "PU20000 0;\n" + Strokes(10) + "PU0 -20000;\n" + Strokes(10) + "PU-20000 0;\n"},
      {"malformed lines in two parts: the first in the file wins",
       Strokes(10) + "PU1 12a;\n" + Strokes(10) + "PU 5;\n" + Strokes(10)},
      {"a malformed X", Strokes(20) + "PU1200,3400;\n" + Strokes(20)},
      {"unmappable moves in two parts: drawn up to the first",
       Strokes(10) + "PU0 1E21;\n" + Strokes(10, 5) + "PD0 1E22;\n" + Strokes(10, 9)},
      {"a value too large for a double", Strokes(10) + "PU1E400 0;\n" + Strokes(10)},
      {"an end byte at a line start ends the file for the parts after it",
       Strokes(10) + "\x1A" + Strokes(10, 1) + "PU12a 0;\n" + Strokes(10, 2)},
      {"an end byte inside a line skips the rest of it", Strokes(10) +
                                                             "PU1\x1A"
                                                             "2 3;PU 4;\n" +
                                                             Strokes(10, 4)},
      {"a second end byte on that line ends the file", Strokes(10) +
                                                           "PD1\x1A x \x1A"
                                                           "PU12a;\n" +
                                                           Strokes(10, 4) + "PU12a 0;\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.why);
    ExpectSameAsOneThread(c.content);
  }
}

// Files of random lines from pieces that matter to the reader and the
// mapping, with many pen-up lines to cut at.
TEST_F(ParallelRedrawTest, GivesTheOutcomeOfOneThreadForRandomLines) {
  const std::vector<std::string> heads = {"PU", "PU", "PU", "PD", "PD", "PD", "PD", "IN;", "pu", " PU"};
  const std::vector<std::string> numbers = {"0", "2400", "-480", "12.5", "1e3", "7200", "-6720", "13000"};
  const std::vector<std::string> bad_numbers = {"1E21", "12a", "", "1E400"};
  const std::vector<std::string> ends = {"\r\n", "\r", "\x1A", "\n\x1A"};
  testing::RandomTextSource random(14);
  const auto pick = [&random](const std::vector<std::string>& pieces) { return pieces[random.Below(pieces.size())]; };
  const auto number = [&] { return random.Below(100) == 0 ? pick(bad_numbers) : pick(numbers); };
  for (int file = 0; file < 300; ++file) {
    std::string content;
    for (unsigned line = random.Below(80); line > 0; --line) {
      content += pick(heads) + number() + (random.Below(100) == 0 ? "," : " ") + number() + ";";
      content += random.Below(30) == 0 ? pick(ends) : "\n";
    }
    SCOPED_TRACE(content);
    ExpectSameAsOneThread(content);
  }
}

// The parts are cut from the file as the second pass finds it.
TEST_F(ParallelRedrawTest, AFileChangedBetweenThePassesIsDrawnAsOneThreadDrawsIt) {
  const struct {
    const char* why;
    FileChange change;
  } cases[] = {
      {"deleted: the open file still reads whole", [](const std::string& path) { std::filesystem::remove(path); }},
      {"truncated in its middle", [](const std::string& path) { std::filesystem::resize_file(path, 900); }},
      {"grown by strokes far to the right",
       [](const std::string& path) { std::ofstream(path, std::ios::app) << "PU20000 0;\n"
                                                                        << Strokes(20, 3); }},
      {"rewritten with a malformed move near its end",
       [](const std::string& path) {
         std::ofstream(path, std::ios::trunc) << Strokes(30) << "PU12a 5;\n" << Strokes(5);
       }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.why);
    const std::string path = dir.Write("plot.plt", Strokes(40));
    const Outcome one_thread = Redraw(path, RedrawThreads{}, c.change);
    dir.Write("plot.plt", Strokes(40));
    EXPECT_TRUE(Redraw(path, RedrawThreads{3, 1}, c.change) == one_thread) << "one thread: " << one_thread.error;
  }
}

// Starts threads as long as `started_threads` is below `thread_limit`, as a
// system does that has run out of threads.
int started_threads = 0;
int thread_limit = 0;
std::jthread StartLimitedThread(std::function<void()> work) {
  if (started_threads == thread_limit)
    throw std::system_error(std::make_error_code(std::errc::resource_unavailable_try_again));
  ++started_threads;
  return StartThread(std::move(work));
}

TEST_F(ParallelRedrawTest, ReadsThePartsOfThreadsThatCannotStartOnTheCallingThread) {
  const std::string drawn = dir.Write("drawn.plt", Strokes(60));
  const std::string malformed = dir.Write("malformed.plt", Strokes(20) + "PU1 12a;\n" + Strokes(20) + "PU 5;\n");
  for (const std::string& path : {drawn, malformed}) {
    const Outcome one_thread = Redraw(path, RedrawThreads{});
    for (const int limit : {0, 1, 2}) {
      SCOPED_TRACE(path + ", threads that start: " + std::to_string(limit));
      started_threads = 0;
      thread_limit = limit;
      EXPECT_TRUE(Redraw(path, RedrawThreads{4, 1, StartLimitedThread}) == one_thread);
      EXPECT_EQ(started_threads, limit);
    }
  }
}

}  // namespace
}  // namespace plt
