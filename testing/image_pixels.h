// Pictures read back from the BMP and PNG files the programs write, their
// black pixels as pixels.h lists those of a canvas, and those of any colour
// but white. A BMP file is read by its own layout, a PNG file by libspng, so
// that the tests need no Qt.
#pragma once

#include <spng.h>

#include <cstdint>
#include <memory>
#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

#include "pixels.h"
#include "process.h"

namespace plt::testing {

constexpr std::uint32_t kBlackRgb = 0x000000;
constexpr std::uint32_t kWhiteRgb = 0xFFFFFF;

struct ImageSize {
  // A constructor, for clang 14 has no parenthesized aggregate initialization.
  constexpr ImageSize() = default;
  constexpr ImageSize(int width, int height) : width(width), height(height) {}

  int width = 0;
  int height = 0;
  friend bool operator==(const ImageSize&, const ImageSize&) = default;
  friend std::ostream& operator<<(std::ostream& out, const ImageSize& size) {
    return out << size.width << " x " << size.height;
  }
};

// A picture as 0xRRGGBB values, row by row from the top.
struct Image {
  ImageSize size;
  std::vector<std::uint32_t> rgb;

  std::uint32_t Pixel(int x, int y) const { return rgb.at(static_cast<std::size_t>(y) * size.width + x); }
  // The pixel's grey level from 0 to 255, its colours weighted 11:16:5.
  int Grey(int x, int y) const {
    const std::uint32_t pixel = Pixel(x, y);
    return static_cast<int>(((pixel >> 16) * 11 + (pixel >> 8 & 0xFF) * 16 + (pixel & 0xFF) * 5) / 32);
  }
};

// An uncompressed BMP file of 24 or 32 bits a pixel, as the programs write.
inline Image ReadBmp(const std::string& path) {
  const std::string bytes = ReadFile(path);
  const auto number = [&bytes](std::size_t at, int size) {
    std::uint32_t value = 0;
    for (int i = size; i-- > 0;) value = value << 8 | static_cast<std::uint8_t>(bytes.at(at + i));
    return value;
  };
  if (bytes.size() < 54 || bytes.compare(0, 2, "BM") != 0) throw std::runtime_error("not a BMP file: " + path);
  const auto bits = static_cast<int>(number(28, 2));
  if ((bits != 24 && bits != 32) || number(30, 4) != 0) throw std::runtime_error("unread BMP layout: " + path);
  const auto stored_height = static_cast<std::int32_t>(number(22, 4));
  Image image{{static_cast<int>(number(18, 4)), stored_height < 0 ? -stored_height : stored_height}, {}};
  const std::size_t row_size = (static_cast<std::size_t>(bits) * image.size.width + 31) / 32 * 4;
  for (int y = 0; y < image.size.height; ++y) {
    const int stored_row = stored_height < 0 ? y : image.size.height - 1 - y;
    const std::size_t row = number(10, 4) + stored_row * row_size;
    for (int x = 0; x < image.size.width; ++x) image.rgb.push_back(number(row + x * (bits / 8), 3));
  }
  return image;
}

// A PNG file's pixels, and how the file stores them: SPNG_COLOR_TYPE_GRAYSCALE,
// _TRUECOLOR, ...
inline Image ReadPng(const std::string& path, int* colour_type = nullptr) {
  const std::string bytes = ReadFile(path);
  const std::unique_ptr<spng_ctx, void (*)(spng_ctx*)> decoder(spng_ctx_new(0), spng_ctx_free);
  spng_ihdr header{};
  std::size_t size = 0;
  if (!decoder || spng_set_png_buffer(decoder.get(), bytes.data(), bytes.size()) != 0 ||
      spng_get_ihdr(decoder.get(), &header) != 0 ||
      spng_decoded_image_size(decoder.get(), SPNG_FMT_RGBA8, &size) != 0) {
    throw std::runtime_error("not a PNG file: " + path);
  }
  if (colour_type != nullptr) *colour_type = header.color_type;
  std::vector<std::uint8_t> rgba(size);
  if (spng_decode_image(decoder.get(), rgba.data(), rgba.size(), SPNG_FMT_RGBA8, 0) != 0) {
    throw std::runtime_error("broken PNG file: " + path);
  }
  Image image{{static_cast<int>(header.width), static_cast<int>(header.height)}, {}};
  for (std::size_t at = 0; at < rgba.size(); at += 4) {
    image.rgb.push_back(std::uint32_t{rgba[at]} << 16 | std::uint32_t{rgba[at + 1]} << 8 | rgba[at + 2]);
  }
  return image;
}

inline Pixels BlackPixels(const Image& image) {
  Pixels black;
  for (int y = 0; y < image.size.height; ++y) {
    for (int x = 0; x < image.size.width; ++x) {
      if (image.Pixel(x, y) == kBlackRgb) black.push_back(PixelPoint{x, y});
    }
  }
  return black;
}

inline Pixels DrawnPixels(const Image& image) {
  Pixels drawn;
  for (int y = 0; y < image.size.height; ++y) {
    for (int x = 0; x < image.size.width; ++x) {
      if (image.Pixel(x, y) != kWhiteRgb) drawn.push_back(PixelPoint{x, y});
    }
  }
  return drawn;
}

}  // namespace plt::testing
