// The model must agree with the text layer on the cases worked out by hand,
// or the redraw fuzzer would compare against the wrong thing.
#include "reference_lines.h"

#include <gtest/gtest.h>

#include "temp_dir.h"
#include "text_file.h"

namespace plt::fuzz {
namespace {

using namespace std::string_literals;

TEST(ReferenceLinesTest, AgreesWithTheTextLayer) {
  const std::string contents[] = {
      "",
      "A",
      "A\n",
      "A\nB",
      "A\r\nB\r\n",
      "\n\n",
      "A\rB\rC\r",
      "A\r\r\nB",
      "A\n\r",
      "A\0B\n"s,
      "\x1A",
      "A\n\x1A"
      "B\n",
      "AB\x1A"
      "cd\nEF\n",
      "AB\x1A\r\nCD",
      "AB\x1A"
      "cd\x1A"
      "ef\nGH",
      "\r\x1A"
      "A\nB",
  };
  testing::TempDir dir;
  for (const std::string& content : contents) {
    TextFile file(dir.Write("plot.plt", content));
    std::vector<std::string> lines;
    file.ForEachLine([&lines](std::string_view line) { lines.emplace_back(line); });
    EXPECT_EQ(ReferenceLines(content), lines) << content;
  }
}

}  // namespace
}  // namespace plt::fuzz
