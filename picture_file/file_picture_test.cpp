#include "file_picture.h"

#include <cstdint>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "canvas.h"

namespace plt {
namespace {

// The canvas's rows without their padding, of any size: a black pixel at
// column x and row y lies at y * width + x.
TEST(FilePictureTest, TakesThePixelsOfACanvasOfAnySizeAsGrey) {
  const struct {
    int width;
    int height;
    int x;
    int y;
  } cases[] = {{505, 505, 504, 3}, {7, 3, 2, 1}, {1, 1, 0, 0}, {1001, 2, 1000, 1}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.width) + " x " + std::to_string(c.height));
    Canvas canvas(c.width, c.height);
    canvas.Dot(PixelPoint{c.x, c.y});
    const FilePicture picture = FilePictureOf(canvas);
    EXPECT_EQ(picture.width, c.width);
    EXPECT_EQ(picture.height, c.height);
    EXPECT_EQ(picture.channels, 1);
    std::vector<std::uint8_t> expected(static_cast<std::size_t>(c.width) * c.height, 255);
    expected[static_cast<std::size_t>(c.y) * c.width + c.x] = 0;
    EXPECT_EQ(picture.samples, expected);
  }
}

// A picture with colour gives each pixel its palette's levels; black and
// white pixels beside it their own.
TEST(FilePictureTest, TakesTheColoursOfAPictureWithColour) {
  Canvas canvas(3, 1);
  canvas.Dot(PixelPoint{0, 0});
  canvas.SetInk(Rgb{255, 128, 0});
  canvas.Dot(PixelPoint{2, 0});
  const FilePicture picture = FilePictureOf(canvas);
  EXPECT_EQ(picture.channels, 3);
  EXPECT_EQ(picture.samples, (std::vector<std::uint8_t>{0, 0, 0, 255, 255, 255, 255, 128, 0}));
}

}  // namespace
}  // namespace plt
