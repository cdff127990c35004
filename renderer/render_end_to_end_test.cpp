// Runs the real plt-render and checks its exit status, its output lines and
// the BMP file it writes.
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "corner_plot.h"
#include "hpgl_pictures.h"
#include "image_pixels.h"
#include "render_fixture.h"

namespace plt {
namespace {

using testing::BlackPixels;
using testing::Image;
using testing::ImageSize;
using testing::kBlackRgb;
using testing::kWhiteRgb;
using testing::ReadBmp;
using testing::ReadFile;
using testing::ReadPng;

// The output lines, the size and the whole set of black pixels are compared exactly, so a stray
// pixel fails the test just as a missing one does.
TEST_F(RenderTest, WritesThePictureAndNamesNoEdge) {
  const Result result = Render({Plot(testing::kCornerPlot), Output()});
  EXPECT_EQ(result.status, 0) << result.err;
  EXPECT_EQ(result.out, "edges: none\n");
  EXPECT_EQ(result.err, "");
  const Image image = ReadBmp(Output());
  // Asserted, not merely expected: the pixel at 120,150 and the corner's set mean something only
  // in a picture of this size, so the test stops here on any other.
  ASSERT_EQ(image.size, ImageSize(505, 505));
  EXPECT_EQ(BlackPixels(image), testing::CornerPixels());
  EXPECT_EQ(image.Pixel(120, 150), kWhiteRgb);
  EXPECT_EQ(ReadFile(Output()).substr(0, 2), "BM");
}

// Each picture lists sample points that must be black and others that must be white; a pixel in
// neither list goes unchecked. The trace names the picture in a failure, since the loop shares its
// expectations.
TEST_F(RenderTest, DrawsWholePlotterLanguageFiles) {
  for (const testing::HpglPicture& c : testing::HpglPictures()) {
    SCOPED_TRACE(c.what);
    const Result result = Render({Plot(c.file), Output()});
    EXPECT_EQ(result.status, 0) << result.err;
    EXPECT_EQ(result.out, "edges: none\n");
    const Image image = ReadBmp(Output());
    for (const PixelPoint& p : c.black) EXPECT_EQ(image.Pixel(p.x, p.y), kBlackRgb) << p.x << "," << p.y;
    for (const PixelPoint& p : c.white) EXPECT_EQ(image.Pixel(p.x, p.y), kWhiteRgb) << p.x << "," << p.y;
  }
}

// BMP and PNG files in the pens' colours; the PNG file in RGB where colour is
// used, in grey otherwise.
TEST_F(RenderTest, DrawsPlotterLanguageFilesInTheirPensColours) {
  for (const testing::HpglColourPicture& c : testing::HpglColourPictures()) {
    SCOPED_TRACE(c.what);
    for (const char* format : {"bmp", "png"}) {
      // Both formats go to the same path, picture.bmp, so the PNG round also shows that --format
      // outranks the file name's ending. Each round reads its file back before the next one
      // replaces it.
      const Result result = Render({"--format", format, Plot(c.file), Output()});
      EXPECT_EQ(result.status, 0) << result.err;
      const Image image = std::string_view(format) == "png" ? ReadPng(Output()) : ReadBmp(Output());
      for (const auto& [at, colour] : c.pixels) {
        // The expected value is packed as 0xRRGGBB, the form that Pixel returns: red 255, green 0,
        // blue 0 gives 0xFF0000.
        EXPECT_EQ(image.Pixel(static_cast<int>(at.x), static_cast<int>(at.y)),
                  std::uint32_t{colour.red} << 16 | std::uint32_t{colour.green} << 8 | colour.blue)
            << format << " " << at.x << "," << at.y;
      }
    }
  }
  // Starts at -1, which is no PNG colour type, because greyscale is 0 in the PNG format and a zero
  // here could pass for a value read from a file.
  int colour_type = -1;
  Render({"--format", "png", Plot("IN;SP2;PD100,0;"), Output()});
  ReadPng(Output(), &colour_type);
  EXPECT_EQ(colour_type, SPNG_COLOR_TYPE_TRUECOLOR);
  Render({"--format", "png", Plot("IN;SP1;PD100,0;"), Output()});
  ReadPng(Output(), &colour_type);
  EXPECT_EQ(colour_type, SPNG_COLOR_TYPE_GRAYSCALE);
  // A thumbnail: a green square fills the fitted picture's middle.
  Render({"--fit", "--size", "64", "--format", "png", Plot("IN;SP3;RA1000,1000;"), Output()});
  // 32,32 is the middle of a 64 by 64 picture, well inside the filled square, so the blending of
  // scaled edges does not touch it and the green is pure.
  EXPECT_EQ(ReadPng(Output()).Pixel(32, 32), 0x00FF00u);
}

// One plot serves all four runs, so only the offsets change the answer. A negative offset moves
// the drawing left or up: -20 and -30 bring it wholly inside, -1100 across trades right for left
// and keeps bottom, and -1100 down the other axis trades bottom for top and keeps right. The line
// is compared whole, so the order of the edge names counts too.
TEST_F(RenderTest, NamesTheEdgesCrossedUnderTheOffsets) {
  const std::string plot = Plot("PU0 0;\nPD7200 -6720;\n");
  EXPECT_EQ(Render({plot, Output()}).out, "edges: right bottom\n");
  EXPECT_EQ(Render({"--offset-x", "-20", "--offset-y", "-30", plot, Output()}).out, "edges: none\n");
  EXPECT_EQ(Render({"--offset-x", "-1100", plot, Output()}).out, "edges: left bottom\n");
  EXPECT_EQ(Render({"--offset-y", "-1100", plot, Output()}).out, "edges: right top\n");
}

TEST_F(RenderTest, ReportsPlotErrorsAndLeavesTheOutputAlone) {
  // The three numbers fail in different ways: 12a is not a number, 1E400 is beyond the largest
  // double (about 1.8E308), and 1E21 fits a double but is still refused. The message quotes the
  // number without its PD.
  const struct {
    std::string content;
    std::string message;
  } cases[] = {
      {"PD12a 5;\n", "'12a' is not a valid floating point value.\n"},
      {"PD1 1E400;\n", "Floating point overflow.\n"},
      {"PD0 1E21;\n", "Invalid floating point operation.\n"},
  };
  for (const auto& c : cases) {
    // Written anew for each case, so that a run which damaged the file could not affect the next
    // case's check.
    dir.Write("picture.bmp", "precious");
    const Result result = Render({Plot(c.content), Output()});
    EXPECT_EQ(result.status, 1);
    EXPECT_EQ(result.err, c.message);
    EXPECT_EQ(result.out, "");
    EXPECT_EQ(ReadFile(Output()), "precious");
  }
  const std::string missing_plot = (dir.path() / "missing.plt").string();
  const Result missing = Render({missing_plot, Output()});
  EXPECT_EQ(missing.status, 1);
  // A file that cannot be opened is reported with the program's name and the path, unlike the
  // errors in a plot's content above, which stand alone.
  EXPECT_EQ(missing.err, "plt-render: " + missing_plot + ": No such file or directory.\n");
}

// Page 2 of a file of two pages is drawn as that page alone would be; a
// page past the last is an error that says how many there are.
TEST_F(RenderTest, DrawsThePageAskedFor) {
  const std::string alone = dir.Write("alone.plt", "IN;PU0,0;PD0,20;");
  const std::string drawing_alone = (dir.path() / "alone.svg").string();
  ASSERT_EQ(Render({alone, drawing_alone}).status, 0);
  // Page 1 draws a horizontal line and page 2 a vertical one, so anything of page 1 left in the
  // drawing would make the two SVG files differ. The closing PG does not begin a third page: the
  // count reported below is 2.
  const std::string plot = Plot("IN;PD10,0;PG;PU0,0;PD0,20;PG;");
  const std::string drawing = (dir.path() / "page.svg").string();
  const Result second = Render({"--page", "2", plot, drawing});
  EXPECT_EQ(second.status, 0) << second.err;
  EXPECT_EQ(ReadFile(drawing), ReadFile(drawing_alone));

  dir.Write("picture.bmp", "precious");
  const Result past = Render({"--page", "3", plot, Output()});
  EXPECT_EQ(past.status, 1);
  EXPECT_EQ(past.err, "There is no page 3: the file has 2 pages.\n");
  EXPECT_EQ(ReadFile(Output()), "precious");
}

TEST_F(RenderTest, ReportsAnOutputThatCannotBeCreated) {
  // The missing part is the folder, not just the file; the message must name the output path as it
  // was given.
  const std::string output = (dir.path() / "no-such-folder" / "picture.bmp").string();
  const Result result = Render({Plot("PU0 0;\n"), output});
  EXPECT_EQ(result.status, 1);
  EXPECT_EQ(result.err, "plt-render: " + output + ": No such file or directory.\n");
  EXPECT_FALSE(std::filesystem::exists(output));
}

// Under --fail-if-empty, as thumbnails are made, a picture without a pixel
// of any colour but white is no picture; without it, the white picture is
// written.
TEST_F(RenderTest, FailsOnAnEmptyPictureOnlyWhenAsked) {
  const struct {
    const char* what;
    std::string content;
    bool drawn;
  } cases[] = {
      {"no moves", "IN;SP1;\n", false},
      {"pen-up moves only", "PU0 0;\nPU2400 2400;\n", false},
      {"every line below the picture", "PU0 -7200;\nPD2400 -7200;\n", false},
      {"one pixel inside", "PU2400 0;\nPD2424 0;\n", true},
      {"a red line", "IN;SP2;PA2400,2400;PD3600,2400;", true},
      {"a line of a white pen", "IN;PC1,255,255,255;PA2400,2400;PD3600,2400;", false},
  };
  for (const auto& c : cases) {
    // The plain render at the end of the previous round leaves a picture here, which would make
    // the check that none exists fail for an undrawn case.
    std::filesystem::remove(Output());
    const Result asked = Render({"--fail-if-empty", Plot(c.content), Output()});
    // Status 3 sets an empty picture apart from a plot or file error (1) and from wrong usage (2),
    // so a caller can tell them apart.
    EXPECT_EQ(asked.status, c.drawn ? 0 : 3) << c.what;
    EXPECT_EQ(asked.err, c.drawn ? "" : "Nothing drawn: no line of the plot lies inside the picture.\n") << c.what;
    EXPECT_EQ(std::filesystem::exists(Output()), c.drawn) << c.what;
    const Result plain = Render({Plot(c.content), Output()});
    EXPECT_EQ(plain.status, 0) << c.what;
    // The white pen's line counts as undrawn here as well, because the picture is judged by its
    // pixels and not by the moves made.
    EXPECT_EQ(testing::DrawnPixels(ReadBmp(Output())).empty(), !c.drawn) << c.what;
  }
}

TEST_F(RenderTest, ExplainsItsUsage) {
  const Result usage = Render({"only-one-file"});
  EXPECT_EQ(usage.status, 2);
  // rfind with position 0 can match only at the start, so this is a test for a prefix; the rest of
  // the usage text may change freely. Wrong usage goes to the error output, while --help prints to
  // the standard output with status 0.
  EXPECT_EQ(usage.err.rfind("plt-render: needs an INPUT and an OUTPUT file\nUsage: plt-render", 0), 0u) << usage.err;
  const Result help = Render({"--help"});
  EXPECT_EQ(help.status, 0);
  EXPECT_NE(help.out.find("Usage: plt-render"), std::string::npos);
  const Result version = Render({"--version"});
  EXPECT_EQ(version.status, 0);
  EXPECT_EQ(version.out.rfind("plt-render ", 0), 0u) << version.out;
}

TEST_F(RenderTest, WritesNothingForBadOptions) {
  // The numbers lie just past the limits: other tests here accept an offset of -1100 and a size of
  // 1024, while 1101, 1025 and 0 are refused.
  const std::vector<std::string> cases[] = {
      {"--offset-x", "1101"}, {"--size", "0"}, {"--size", "1025"}, {"--size", "abc"}, {"--format", "gif"}, {"--size"},
  };
  for (const std::vector<std::string>& options : cases) {
    std::vector<std::string> arguments = {Plot("PU0 0;\n"), Output()};
    // Options go after the two files so that the lone --size ends the command line and has no
    // value; placed first, it would take the plot's path as its value.
    arguments.insert(arguments.end(), options.begin(), options.end());
    const Result result = Render(arguments);
    EXPECT_EQ(result.status, 2) << ::testing::PrintToString(arguments);
    EXPECT_EQ(result.out, "");
    EXPECT_FALSE(std::filesystem::exists(Output()));
  }
}

// A pixel that is neither white nor black: a thin line scaled down.
bool HasGrey(const Image& image) {
  for (int y = 0; y < image.size.height; ++y) {
    for (int x = 0; x < image.size.width; ++x) {
      const int grey = image.Grey(x, y);
      if (grey > 0 && grey < 255) return true;
    }
  }
  return false;
}

TEST_F(RenderTest, WritesPngFilesScaledSmoothly) {
  const std::string plot = Plot("PU0 0;\nPD7200 0;\n");
  // The format comes from the name's ending in either case of letters, or from --format when the
  // name has no ending, as with thumbnail.
  const struct {
    std::vector<std::string> options;
    std::string name;
    ImageSize size;
  } cases[] = {
      {{}, "picture.png", ImageSize(505, 505)},
      {{}, "PICTURE.PNG", ImageSize(505, 505)},
      {{"--format", "png", "--size", "16"}, "thumbnail", ImageSize(16, 16)},
      {{"--size", "1024"}, "large.png", ImageSize(1024, 1024)},
  };
  for (const auto& c : cases) {
    const std::string output = (dir.path() / c.name).string();
    std::vector<std::string> arguments = c.options;
    arguments.insert(arguments.end(), {plot, output});
    const Result result = Render(arguments);
    ASSERT_EQ(result.status, 0) << result.err;
    // The eight bytes are the signature that opens every PNG file.
    EXPECT_EQ(ReadFile(output).substr(0, 8), "\x89PNG\r\n\x1a\n");
    const Image image = ReadPng(output);
    EXPECT_EQ(image.size, c.size) << c.name;
    // At 505 by 505 nothing is scaled, so the line stays pure black on white; at 16 and also at
    // 1024 scaling blends it with the background and must leave some grey.
    EXPECT_EQ(HasGrey(image), c.size != ImageSize(505, 505)) << c.name;
  }
}

TEST_F(RenderTest, WritesBmpFilesOfTheAskedSize) {
  const Result result = Render({"--size", "64", "--format", "bmp", Plot("PU0 0;\nPD7200 0;\n"), Output()});
  ASSERT_EQ(result.status, 0) << result.err;
  EXPECT_EQ(ReadBmp(Output()).size, ImageSize(64, 64));
}

// Here no earlier output exists, so the check is that a failed render leaves no new file behind,
// with the scaled PNG path chosen by --size and the name.
TEST_F(RenderTest, LeavesNoPngFileOnAPlotError) {
  const std::string output = (dir.path() / "picture.png").string();
  const Result result = Render({"--size", "128", Plot("PD12a 5;\n"), output});
  EXPECT_EQ(result.status, 1);
  EXPECT_FALSE(std::filesystem::exists(output));
}

// env -i starts the program with no variables at all, so it must not depend on any, such as PATH
// or HOME. The empty error output also rules out a warning about a missing one.
TEST_F(RenderTest, RendersWithAnEmptyEnvironment) {
  const std::string output = (dir.path() / "picture.png").string();
  const Result result =
      testing::RunProcess({"/usr/bin/env", "-i", PLT_RENDER, Plot("PU0 0;\nPD2400 0;\n"), output}, dir.path());
  EXPECT_EQ(result.status, 0) << result.err;
  EXPECT_EQ(result.err, "");
  EXPECT_EQ(ReadPng(output).size, ImageSize(505, 505));
}

}  // namespace
}  // namespace plt
