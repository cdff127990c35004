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

// The picture a PNG file holds, as 8 bits of grey a pixel, or of red, green
// and blue, as `channels` says.
FilePicture DecodedPng(const std::string& png, int channels) {
  const std::unique_ptr<spng_ctx, DecoderDeleter> decoder(spng_ctx_new(0));
  EXPECT_EQ(spng_set_png_buffer(decoder.get(), png.data(), png.size()), 0);
  spng_ihdr header{};
  EXPECT_EQ(spng_get_ihdr(decoder.get(), &header), 0);
  const int format = channels == 1 ? SPNG_FMT_G8 : SPNG_FMT_RGB8;
  std::size_t size = 0;
  EXPECT_EQ(spng_decoded_image_size(decoder.get(), format, &size), 0);
  FilePicture picture{static_cast<int>(header.width), static_cast<int>(header.height), channels,
                      std::vector<std::uint8_t>(size)};
  EXPECT_EQ(spng_decode_image(decoder.get(), picture.samples.data(), size, format, 0), 0);
  return picture;
}

// White, with a frame, a diagonal and a band of random levels, as a scaled
// plot has: the compressor's matches, literals and long runs.
FilePicture DrawingOfSize(int width, int height, int channels) {
  const std::size_t row = static_cast<std::size_t>(width) * channels;
  FilePicture picture{width, height, channels, std::vector<std::uint8_t>(row * height, 255)};
  std::mt19937 random(static_cast<unsigned>(width * 7919 + height));
  std::uniform_int_distribution<int> level(0, 255);
  for (int y = 0; y < height; ++y) {
    for (std::size_t at = 0; at < row; ++at) {
      const int x = static_cast<int>(at) / channels;
      std::uint8_t& sample = picture.samples[y * row + at];
      if (x == 0 || y == 0 || x == width - 1 || y == height - 1 || x * height == y * width) sample = 0;
      if (y > height / 3 && y < height / 2) sample = static_cast<std::uint8_t>(level(random));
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
    for (const int channels : {1, 3}) {
      SCOPED_TRACE(::testing::Message() << size.width << " x " << size.height << " x " << channels);
      const FilePicture picture = DrawingOfSize(size.width, size.height, channels);
      const FilePicture decoded = DecodedPng(PngBytes(picture), channels);
      EXPECT_EQ(decoded.width, picture.width);
      EXPECT_EQ(decoded.height, picture.height);
      EXPECT_EQ(decoded.samples, picture.samples);
    }
  }
}

}  // namespace
}  // namespace plt
