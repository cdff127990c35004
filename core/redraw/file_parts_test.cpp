/*
 * Checks where a plot file is cut into parts: on short texts with the parts written out, on one
 * very long line, and on a long random file held against a plain search. Split turns the ranges
 * into texts and checks on the way that they cover the content without gap, overlap or empty part.
 */
#include "file_parts.h"

#include <random>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "temp_dir.h"

namespace plt {
namespace {

class SplitAtPenUpLinesTest : public ::testing::Test {
 protected:
  // The parts of `content` cut into at most `count`, as texts.
  std::vector<std::string> Split(const std::string& content, std::size_t count) {
    const TextFile file(dir.Write("plot.plt", content));
    std::vector<std::string> parts;
    // The end of the range before, where the next must begin; after the loop it must be the end of
    // the content.
    std::uint64_t next = 0;
    for (const ByteRange& range : SplitAtPenUpLines(file, content.size(), count)) {
      EXPECT_EQ(range.begin, next);
      EXPECT_LT(range.begin, range.end);
      parts.push_back(content.substr(range.begin, range.end - range.begin));
      next = range.end;
    }
    EXPECT_EQ(next, content.size());
    return parts;
  }

  testing::TempDir dir;
};

using Parts = std::vector<std::string>;

TEST_F(SplitAtPenUpLinesTest, BeginsEveryPartButTheFirstAtAPenUpLine) {
  // The 21 bytes with three pen-up lines have shares beginning at 0, 7 and 14. The search for the
  // second begins at byte 6, the line feed before the share, so the line at 7 is found; a search
  // from 7 would miss it.
  const struct {
    const char* why;
    std::string content;
    std::size_t count;
    Parts parts;
  } cases[] = {
      {"one part asked for", "PU0 0;\nPU1 1;\n", 1, {"PU0 0;\nPU1 1;\n"}},
      {"a pen-up line in every share", "PU0 0;\nPU1 1;\nPU2 2;\n", 3, {"PU0 0;\n", "PU1 1;\n", "PU2 2;\n"}},
      {"pen-down lines stay with the pen-up line before them",
       "PU0 0;\nPD1 1;\nPU2 2;\nPD3 3;\n",
       4,
       {"PU0 0;\nPD1 1;\n", "PU2 2;\nPD3 3;\n"}},
      {"a share that begins just after a line feed", "PD9 9;\nPU1 1;\n", 2, {"PD9 9;\n", "PU1 1;\n"}},
      {"CR LF line ends", "PU0 0;\r\nPU1 1;\r\n", 2, {"PU0 0;\r\n", "PU1 1;\r\n"}},
      {"no pen-up line after the first", "PU0 0;\nPD1 1;\nPD2 2;\nPD3 3;\n", 4, {"PU0 0;\nPD1 1;\nPD2 2;\nPD3 3;\n"}},
      {"lower case and a blank before are no pen-up lines",
       "PD0 0;\npu1 1;\n PU2 2;\nPD3 3;\n",
       4,
       {"PD0 0;\npu1 1;\n PU2 2;\nPD3 3;\n"}},
      {"a pen-up line after a CR alone", "PD0 0;\rPU1 1;\n", 2, {"PD0 0;\rPU1 1;\n"}},
      {"the last line without a line feed", "PU0 0;\nPU1 1;", 2, {"PU0 0;\n", "PU1 1;"}},
      {"more parts asked for than bytes", "PU0 0;\nPU1 1;\n", 100, {"PU0 0;\n", "PU1 1;\n"}},
      {"an empty file", "", 4, {""}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.why);
    // The one range of an empty file is itself empty, which the check in Split that begin lies
    // before end would refuse.
    if (c.content.empty()) {
      const TextFile file(dir.Write("plot.plt", ""));
      EXPECT_EQ(SplitAtPenUpLines(file, 0, c.count).size(), 1u);
      continue;
    }
    EXPECT_EQ(Split(c.content, c.count), c.parts);
  }
}

TEST_F(SplitAtPenUpLinesTest, FindsPenUpLinesFarBeyondTheShareStart) {
  const std::string filler(100'000, 'x');
  // The second share begins at byte 50011 and the pen-up line at 100015, so the search has to go
  // through many windows before it finds the line.
  EXPECT_EQ(Split("PU0 0;\n" + filler + "\nPD1 1;\nPU2 2;\n", 2),
            (Parts{"PU0 0;\n" + filler + "\nPD1 1;\n", "PU2 2;\n"}));
}

// The part starts of a plain model: for every share, the first line
// beginning with "PU" whose line feed lies from just before the share's
// start to just before the next share's start.
std::vector<std::uint64_t> ModelStarts(const std::string& content, std::size_t count) {
  std::vector<std::uint64_t> starts{0};
  const auto share = [&](std::size_t i) { return content.size() * i / count; };
  for (std::size_t i = 1; i < count; ++i) {
    // One search over the whole text, with no windows whose borders a pattern could straddle.
    const std::size_t found = content.find("\nPU", share(i) - 1);
    if (found != std::string::npos && found + 1 < share(i + 1)) starts.push_back(found + 1);
  }
  return starts;
}

TEST_F(SplitAtPenUpLinesTest, AgreesWithAPlainModelOnLongFiles) {
  std::mt19937 random(14);
  std::string content;
  while (content.size() < 300'000) {
    // About one line in eight is a pen-up line, and lines are 3 to 43 bytes long, so line feeds
    // fall at irregular distances from the share starts.
    content += (random() % 8 == 0 ? "PU" : "PD") + std::string(random() % 40, '7') + (random() % 2 ? "\n" : "\r\n");
  }
  const TextFile file(dir.Write("plot.plt", content));
  for (std::size_t count = 2; count < 40; ++count) {
    std::vector<std::uint64_t> starts;
    for (const ByteRange& range : SplitAtPenUpLines(file, content.size(), count)) starts.push_back(range.begin);
    EXPECT_EQ(starts, ModelStarts(content, count)) << count;
  }
}

}  // namespace
}  // namespace plt
