#include "grey_picture.h"

#include <cstdint>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "canvas.h"

namespace plt {
namespace {

// The canvas's rows without their padding, of any size: a black pixel at
// column x and row y lies at y * width + x.
TEST(GreyPictureTest, TakesThePixelsOfACanvasOfAnySize) {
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
    const GreyPicture picture = GreyPictureOf(canvas);
    EXPECT_EQ(picture.width, c.width);
    EXPECT_EQ(picture.height, c.height);
    std::vector<std::uint8_t> expected(static_cast<std::size_t>(c.width) * c.height, 255);
    expected[static_cast<std::size_t>(c.y) * c.width + c.x] = 0;
    EXPECT_EQ(picture.pixels, expected);
  }
}

}  // namespace
}  // namespace plt
