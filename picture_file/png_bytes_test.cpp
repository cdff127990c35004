#include "png_bytes.h"

#include <spng.h>

#include <cstdint>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace plt {
namespace {

struct DecoderDeleter {
  void operator()(spng_ctx* decoder) const { spng_ctx_free(decoder); }
};

// The picture a PNG file holds, as 8 bits of grey a pixel.
GreyPicture DecodedPng(const std::string& png) {
  const std::unique_ptr<spng_ctx, DecoderDeleter> decoder(spng_ctx_new(0));
  EXPECT_EQ(spng_set_png_buffer(decoder.get(), png.data(), png.size()), 0);
  spng_ihdr header{};
  EXPECT_EQ(spng_get_ihdr(decoder.get(), &header), 0);
  std::size_t size = 0;
  EXPECT_EQ(spng_decoded_image_size(decoder.get(), SPNG_FMT_G8, &size), 0);
  GreyPicture picture{static_cast<int>(header.width), static_cast<int>(header.height), std::vector<std::uint8_t>(size)};
  EXPECT_EQ(spng_decode_image(decoder.get(), picture.pixels.data(), size, SPNG_FMT_G8, 0), 0);
  return picture;
}

// White, with a frame, a diagonal and a band of random greys, as a scaled
// plot has: the compressor's matches, literals and long runs.
GreyPicture DrawingOfSize(int width, int height) {
  GreyPicture picture{width, height, std::vector<std::uint8_t>(static_cast<std::size_t>(width) * height, 255)};
  std::mt19937 random(static_cast<unsigned>(width * 7919 + height));
  std::uniform_int_distribution<int> grey(0, 255);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      std::uint8_t& pixel = picture.pixels[static_cast<std::size_t>(y) * width + x];
      if (x == 0 || y == 0 || x == width - 1 || y == height - 1 || x * height == y * width) pixel = 0;
      if (y > height / 3 && y < height / 2) pixel = static_cast<std::uint8_t>(grey(random));
    }
  }
  return picture;
}

TEST(PngBytesTest, DecodesToThePicture) {
  // The thumbnail sizes and larger pictures are compressed differently.
  const struct {
    int width;
    int height;
  } sizes[] = {{1, 1}, {16, 16}, {128, 128}, {256, 256}, {256, 257}, {505, 505}, {1024, 1024}, {1000, 3}};
  for (const auto& size : sizes) {
    const GreyPicture picture = DrawingOfSize(size.width, size.height);
    const GreyPicture decoded = DecodedPng(PngBytes(picture));
    EXPECT_EQ(decoded.width, picture.width) << size.width << " x " << size.height;
    EXPECT_EQ(decoded.height, picture.height) << size.width << " x " << size.height;
    EXPECT_EQ(decoded.pixels, picture.pixels) << size.width << " x " << size.height;
  }
}

}  // namespace
}  // namespace plt
