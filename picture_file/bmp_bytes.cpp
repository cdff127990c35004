/*
 * Builds the whole BMP file in one string: a table of values and byte widths becomes the headers,
 * then the samples follow from the last row to the first. The sizes in the headers and the padding
 * of the rows come from the same row_size, so they must change together.
 */
#include "bmp_bytes.h"

#include <cstdint>

namespace plt {
namespace {

constexpr std::uint32_t kHeadersSize = 14 + 40;
constexpr std::uint32_t kDotsPerMetre = 3937;  // 100 dots per inch

// Shifting takes the low byte first whatever the host's byte order: 3937 (0x0F61) in 4 bytes gives
// 61 0F 00 00.
void AppendLittleEndian(std::string& bytes, std::uint32_t value, int size) {
  for (int i = 0; i < size; ++i) bytes.push_back(static_cast<char>(value >> (8 * i)));
}

}  // namespace

std::string BmpBytes(const FilePicture& picture) {
  const auto width = static_cast<std::uint32_t>(picture.width);
  const auto height = static_cast<std::uint32_t>(picture.height);
  // Rounds up to a multiple of 4: width 2 gives (6 + 3) / 4 * 4 = 8, so two zeros of padding.
  const std::uint32_t row_size = (3 * width + 3) / 4 * 4;
  const std::uint32_t image_size = row_size * height;
  std::string bytes = "BM";
  bytes.reserve(kHeadersSize + image_size);
  for (const auto& [value, size] : {std::pair{kHeadersSize + image_size, 4},
                                    {0u, 4},
                                    {kHeadersSize, 4},
                                    {40u, 4},
                                    {width, 4},
                                    {height, 4},
                                    {1u, 2},
                                    {24u, 2},
                                    {0u, 4},
                                    {image_size, 4},
                                    {kDotsPerMetre, 4},
                                    {kDotsPerMetre, 4},
                                    {0u, 4},
                                    {0u, 4}}) {
    AppendLittleEndian(bytes, value, size);
  }
  // The test comes before the decrement, so the unsigned counter stops after row 0.
  for (std::uint32_t y = height; y-- > 0;) {
    const std::uint8_t* row = picture.samples.data() + std::size_t{y} * width * picture.channels;
    for (std::uint32_t x = 0; x < width; ++x) {
      if (picture.channels == 1) {
        bytes.append(3, static_cast<char>(row[x]));
      } else {
        const std::uint8_t* rgb = row + 3 * std::size_t{x};
        for (const std::uint8_t sample : {rgb[2], rgb[1], rgb[0]}) bytes.push_back(static_cast<char>(sample));
      }
    }
    bytes.append(row_size - 3 * width, '\0');
  }
  return bytes;
}

}  // namespace plt
