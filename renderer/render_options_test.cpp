#include "render_options.h"

#include <gtest/gtest.h>

namespace plt {
namespace {

using Arguments = std::vector<std::string>;

TEST(ParseRenderArgumentsTest, ReadsOffsetsAndFiles) {
  const struct {
    Arguments arguments;
    std::int32_t offset_x;
    std::int32_t offset_y;
    std::string input;
    std::string output;
    unsigned threads = 0;
  } cases[] = {
      {{"in.plt", "out.bmp"}, 0, 0, "in.plt", "out.bmp"},
      {{"--offset-x", "30", "in.plt", "out.bmp"}, 30, 0, "in.plt", "out.bmp"},
      {{"in.plt", "--offset-y", "-1100", "out.bmp"}, 0, -1100, "in.plt", "out.bmp"},
      {{"--offset-x", "1100", "--offset-y", "+5", "a", "b"}, 1100, 5, "a", "b"},
      {{"--", "-in.plt", "-out.bmp"}, 0, 0, "-in.plt", "-out.bmp"},
      {{"--threads", "4", "a", "b"}, 0, 0, "a", "b", 4},
      {{"a", "--threads", "1", "b"}, 0, 0, "a", "b", 1},
  };
  for (const auto& c : cases) {
    const std::optional<RenderRequest> request = ParseRenderArguments(c.arguments);
    ASSERT_TRUE(request.has_value()) << c.arguments[0];
    EXPECT_FALSE(request->help);
    EXPECT_EQ(request->options.offset_x, c.offset_x);
    EXPECT_EQ(request->options.offset_y, c.offset_y);
    EXPECT_EQ(request->options.input, c.input);
    EXPECT_EQ(request->options.output, c.output);
    EXPECT_EQ(request->options.threads, c.threads);
  }
}

TEST(ParseRenderArgumentsTest, RejectsWrongCommandLines) {
  const Arguments cases[] = {
      {},
      {"in.plt"},
      {"in.plt", "out.bmp", "extra"},
      {"--offset-x", "1101", "in.plt", "out.bmp"},
      {"--offset-y", "-1101", "in.plt", "out.bmp"},
      {"--offset-x", "1.5", "in.plt", "out.bmp"},
      {"--offset-x", "", "in.plt", "out.bmp"},
      {"--offset-x", "99999999999", "in.plt", "out.bmp"},
      {"--offset-x", "10x", "in.plt", "out.bmp"},
      {"--offset-x", "+-5", "in.plt", "out.bmp"},
      {"in.plt", "out.bmp", "--offset-x"},
      {"--scale", "2", "in.plt", "out.bmp"},
      {"--threads", "0", "in.plt", "out.bmp"},
      {"--threads", "257", "in.plt", "out.bmp"},
      {"in.plt", "out.bmp", "--threads"},
  };
  for (const Arguments& arguments : cases) {
    EXPECT_FALSE(ParseRenderArguments(arguments).has_value())
        << ::testing::PrintToString(arguments);
  }
}

TEST(ParseRenderArgumentsTest, AsksForHelp) {
  const std::optional<RenderRequest> request = ParseRenderArguments({"--help"});
  ASSERT_TRUE(request.has_value());
  EXPECT_TRUE(request->help);
}

}  // namespace
}  // namespace plt
