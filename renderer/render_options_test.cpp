/*
 * Checks ParseRenderArguments alone, without starting the renderer or touching a file, so the
 * names in the rows need not exist. Most tests are tables: a row pairs an argument list with the
 * expected options or the expected error message, and a loop parses each row afresh. Accepted rows
 * are compared field by field, refused ones by the exact message, so rewording an error in the
 * parser means changing the table here.
 */
#include "render_options.h"

#include <gtest/gtest.h>

namespace plt {
namespace {

using Arguments = std::vector<std::string>;

// Covers options before, between and after the file names, the signs of numbers, and the format
// derived from OUTPUT. The ending counts in any case ("OUT.PnG" is PNG), but only as an ending:
// "png" and "out.png.bmp" both give BMP.
TEST(ParseRenderArgumentsTest, ReadsOptionsAndFiles) {
  const struct {
    Arguments arguments;
    std::int32_t offset_x;
    std::int32_t offset_y;
    // kBmp in the SVG rows too, as the parser leaves it there; `svg` is what tells those rows from
    // BMP ones.
    PictureFormat format;
    // 505 is the size without --size; the rows with 16 and 1024 show that both ends of the range
    // are accepted.
    int size;
    std::string input;
    std::string output;
    // From here on the members have defaults, so a row can stop after `output` and still expect
    // the parser's own defaults. A row that needs a later member must spell out those before it:
    // the --fit row gives 0, false and false before its true.
    unsigned threads = 0;
    bool fail_if_empty = false;
    bool svg = false;
    bool fit = false;
  } cases[] = {
      {{"in.plt", "out.bmp"}, 0, 0, PictureFormat::kBmp, 505, "in.plt", "out.bmp"},
      {{"--offset-x", "30", "in.plt", "out.bmp"}, 30, 0, PictureFormat::kBmp, 505, "in.plt", "out.bmp"},
      {{"in.plt", "--offset-y", "-1100", "out.bmp"}, 0, -1100, PictureFormat::kBmp, 505, "in.plt", "out.bmp"},
      {{"--offset-x", "1100", "--offset-y", "+5", "a", "b"}, 1100, 5, PictureFormat::kBmp, 505, "a", "b"},
      {{"--", "-in.plt", "-out.bmp"}, 0, 0, PictureFormat::kBmp, 505, "-in.plt", "-out.bmp"},
      {{"in.plt", "out.png"}, 0, 0, PictureFormat::kPng, 505, "in.plt", "out.png"},
      {{"in.plt", "OUT.PnG"}, 0, 0, PictureFormat::kPng, 505, "in.plt", "OUT.PnG"},
      {{"in.plt", "png"}, 0, 0, PictureFormat::kBmp, 505, "in.plt", "png"},
      {{"in.plt", "out.png.bmp"}, 0, 0, PictureFormat::kBmp, 505, "in.plt", "out.png.bmp"},
      {{"--format", "bmp", "in.plt", "out.png"}, 0, 0, PictureFormat::kBmp, 505, "in.plt", "out.png"},
      {{"--format", "png", "--size", "16", "in", "out"}, 0, 0, PictureFormat::kPng, 16, "in", "out"},
      {{"--size", "1024", "in", "out.bmp"}, 0, 0, PictureFormat::kBmp, 1024, "in", "out.bmp"},
      {{"--threads", "4", "a", "b"}, 0, 0, PictureFormat::kBmp, 505, "a", "b", 4},
      {{"a", "--threads", "1", "b"}, 0, 0, PictureFormat::kBmp, 505, "a", "b", 1},
      {{"--fail-if-empty", "a", "b"}, 0, 0, PictureFormat::kBmp, 505, "a", "b", 0, true},
      {{"in.plt", "out.SvG"}, 0, 0, PictureFormat::kBmp, 505, "in.plt", "out.SvG", 0, false, true},
      {{"--format", "svg", "a", "b.png"}, 0, 0, PictureFormat::kBmp, 505, "a", "b.png", 0, false, true},
      {{"--format", "png", "a", "b.svg"}, 0, 0, PictureFormat::kPng, 505, "a", "b.svg"},
      {{"--fit", "--size", "64", "a", "b"}, 0, 0, PictureFormat::kBmp, 64, "a", "b", 0, false, false, true},
  };
  for (const auto& c : cases) {
    const RenderCommandLine command_line = ParseRenderArguments(c.arguments);
    // Names the row in a failure message, since all rows share the checks below.
    SCOPED_TRACE(::testing::PrintToString(c.arguments));
    // Ordinary command lines must leave both flags off, or a caller would take them for a request
    // for help or the version.
    EXPECT_FALSE(command_line.help);
    EXPECT_FALSE(command_line.version);
    EXPECT_EQ(command_line.options.offset_x, c.offset_x);
    EXPECT_EQ(command_line.options.offset_y, c.offset_y);
    EXPECT_EQ(command_line.options.format, c.format);
    EXPECT_EQ(command_line.options.size, c.size);
    EXPECT_EQ(command_line.options.input, c.input);
    EXPECT_EQ(command_line.options.output, c.output);
    EXPECT_EQ(command_line.options.threads, c.threads);
    EXPECT_EQ(command_line.options.fail_if_empty, c.fail_if_empty);
    EXPECT_EQ(command_line.options.svg, c.svg);
    EXPECT_EQ(command_line.options.fit, c.fit);
  }
}

// The first row has no --language and expects the same reader as the explicit "auto" row. Language
// names have to match in case: "HPGL" is among the refused command lines below.
TEST(ParseRenderArgumentsTest, ReadsTheLanguageAutoWithoutTheOption) {
  const struct {
    Arguments arguments;
    PlotReader reader;
  } cases[] = {
      {{"in.plt", "out.bmp"}, PlotReader::kAuto},
      {{"--language", "lines", "in.plt", "out.bmp"}, PlotReader::kLines},
      {{"--language", "hpgl", "in.plt", "out.bmp"}, PlotReader::kHpgl},
      {{"--language", "auto", "in.plt", "out.bmp"}, PlotReader::kAuto},
  };
  // The second argument labels a failure: the language where the option is given, the output file
  // in the first row.
  for (const auto& c : cases) EXPECT_EQ(ParseRenderArguments(c.arguments).options.reader, c.reader) << c.arguments[1];
}

// The last row is the largest page accepted; one more, 2147483648, is refused in the table below.
// "+3" shows that the plus sign is allowed for pages as it is for offsets.
TEST(ParseRenderArgumentsTest, ReadsThePageTheFirstWithoutTheOption) {
  const struct {
    Arguments arguments;
    int page;
  } cases[] = {
      {{"in.plt", "out.bmp"}, 1},
      {{"--page", "1", "in.plt", "out.bmp"}, 1},
      {{"in.plt", "--page", "+3", "out.bmp"}, 3},
      {{"--page", "2147483647", "in.plt", "out.bmp"}, 2147483647},
  };
  for (const auto& c : cases) EXPECT_EQ(ParseRenderArguments(c.arguments).options.page, c.page) << c.arguments[1];
}

// Each row has one thing wrong, so the message cannot depend on which of several errors is found
// first. Numbers are tried just outside their ranges, such as 15 and 1025 for --size, and as text
// that is no whole number.
TEST(ParseRenderArgumentsTest, RejectsWrongCommandLinesSayingWhy) {
  // The common start of several messages; a row adds the refused text in quotes. The limits are
  // written out rather than built from the constants, so a changed limit shows up as a failure
  // here.
  const std::string offset_x = "--offset-x takes a whole number from -1100 to 1100, not ";
  const std::string size = "--size takes a whole number from 16 to 1024, not ";
  const struct {
    Arguments arguments;
    // The whole message, with the value as typed: "+-5" must come back with its plus, and an empty
    // value as ''.
    std::string message;
  } cases[] = {
      {{}, "needs an INPUT and an OUTPUT file"},
      {{"in.plt"}, "needs an INPUT and an OUTPUT file"},
      {{"in.plt", "out.bmp", "extra"}, "needs an INPUT and an OUTPUT file"},
      {{"--offset-x", "1101", "in.plt", "out.bmp"}, offset_x + "'1101'"},
      {{"--offset-y", "-1101", "in.plt", "out.bmp"}, "--offset-y takes a whole number from -1100 to 1100, not '-1101'"},
      {{"--offset-x", "1.5", "in.plt", "out.bmp"}, offset_x + "'1.5'"},
      {{"--offset-x", "", "in.plt", "out.bmp"}, offset_x + "''"},
      {{"--offset-x", "99999999999", "in.plt", "out.bmp"}, offset_x + "'99999999999'"},
      {{"--offset-x", "10x", "in.plt", "out.bmp"}, offset_x + "'10x'"},
      {{"--offset-x", "+-5", "in.plt", "out.bmp"}, offset_x + "'+-5'"},
      {{"in.plt", "out.bmp", "--offset-x"}, "--offset-x needs a value"},
      {{"--size", "0", "in.plt", "out.png"}, size + "'0'"},
      {{"--size", "15", "in.plt", "out.png"}, size + "'15'"},
      {{"--size", "1025", "in.plt", "out.png"}, size + "'1025'"},
      {{"--size", "abc", "in.plt", "out.png"}, size + "'abc'"},
      {{"in.plt", "out.png", "--size"}, "--size needs a value"},
      {{"--language", "HPGL", "in.plt", "out.png"}, "--language takes lines, hpgl or auto, not 'HPGL'"},
      {{"--format", "gif", "in.plt", "out.gif"}, "--format takes png, bmp or svg, not 'gif'"},
      {{"--format", "PNG", "in.plt", "out.png"}, "--format takes png, bmp or svg, not 'PNG'"},
      {{"--scale", "2", "in.plt", "out.bmp"}, "unknown option '--scale'"},
      {{"--threads", "0", "in.plt", "out.bmp"}, "--threads takes a whole number from 1 to 256, not '0'"},
      {{"--threads", "257", "in.plt", "out.bmp"}, "--threads takes a whole number from 1 to 256, not '257'"},
      {{"in.plt", "out.bmp", "--threads"}, "--threads needs a value"},
      {{"--page", "0", "in.plt", "out.bmp"}, "--page takes a whole number from 1 to 2147483647, not '0'"},
      {{"--page", "-2", "in.plt", "out.bmp"}, "--page takes a whole number from 1 to 2147483647, not '-2'"},
      {{"--page", "2147483648", "in.plt", "out.bmp"},
       "--page takes a whole number from 1 to 2147483647, not '2147483648'"},
      {{"in.plt", "out.bmp", "--page"}, "--page needs a value"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::PrintToString(c.arguments));
    try {
      ParseRenderArguments(c.arguments);
      // Reached only when the parser returns normally; without it a wrongly accepted command line
      // would pass unnoticed.
      ADD_FAILURE() << "accepted";
    } catch (const UsageError& error) {
      // `message` is a std::string, so this compares the characters and not the pointers.
      EXPECT_EQ(error.what(), c.message);
    }
  }
}

// No files are given with the lone options, which would be an error for an ordinary render.
TEST(ParseRenderArgumentsTest, AsksForHelpOrTheVersion) {
  EXPECT_TRUE(ParseRenderArguments({"--help"}).help);
  // "--size 0" is an error by itself, but it comes after --help and is never parsed.
  EXPECT_TRUE(ParseRenderArguments({"in.plt", "--help", "--size", "0"}).help);
  EXPECT_TRUE(ParseRenderArguments({"--version"}).version);
  EXPECT_FALSE(ParseRenderArguments({"--version"}).help);
}

}  // namespace
}  // namespace plt
