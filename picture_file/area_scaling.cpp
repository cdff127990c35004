#include "area_scaling.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>

namespace plt {
namespace {

// The old pixels along one axis that make up one new pixel: from `first`
// on, each with its weight.
struct Span {
  int first = 0;
  std::vector<std::uint32_t> weights;
};

// The spans of the `to` new pixels over `from` old ones. Measured in units
// of 1/to of an old pixel, new pixel j covers [j * from, (j + 1) * from) and
// old pixel i covers [i * to, (i + 1) * to); a weight is the length of their
// overlap, so the weights of every span add up to `from`.
std::vector<Span> SpansOf(int from, int to) {
  std::vector<Span> spans(static_cast<std::size_t>(to));
  for (std::int64_t j = 0; j < to; ++j) {
    const std::int64_t begin = j * from;
    const std::int64_t end = begin + from;
    Span& span = spans[static_cast<std::size_t>(j)];
    span.first = static_cast<int>(begin / to);
    for (std::int64_t i = span.first; i * to < end; ++i) {
      span.weights.push_back(static_cast<std::uint32_t>(std::min(end, (i + 1) * to) - std::max(begin, i * to)));
    }
  }
  return spans;
}

// Each old row scaled across, as weighted sums of each channel: `width` *
// channels sums a row.
std::vector<std::uint32_t> ScaleRows(const FilePicture& picture, const std::vector<Span>& columns) {
  const auto channels = static_cast<std::size_t>(picture.channels);
  const std::size_t row_sums = columns.size() * channels;
  std::vector<std::uint32_t> sums(row_sums * static_cast<std::size_t>(picture.height));
  for (std::size_t y = 0; y < static_cast<std::size_t>(picture.height); ++y) {
    const std::uint8_t* row = picture.samples.data() + y * static_cast<std::size_t>(picture.width) * channels;
    for (std::size_t x = 0; x < columns.size(); ++x) {
      const Span& span = columns[x];
      for (std::size_t channel = 0; channel < channels; ++channel) {
        std::uint32_t sum = 0;
        for (std::size_t k = 0; k < span.weights.size(); ++k) {
          sum += span.weights[k] * row[(span.first + k) * channels + channel];
        }
        sums[y * row_sums + x * channels + channel] = sum;
      }
    }
  }
  return sums;
}

}  // namespace

FilePicture ScaleByArea(const FilePicture& picture, int width, int height) {
  const std::vector<std::uint32_t> row_sums = ScaleRows(picture, SpansOf(picture.width, width));
  const std::vector<Span> rows = SpansOf(picture.height, height);
  const std::uint64_t total = std::uint64_t{static_cast<std::uint32_t>(picture.width)} * picture.height;
  FilePicture scaled{width, height, picture.channels,
                     std::vector<std::uint8_t>(static_cast<std::size_t>(width) * height * picture.channels)};
  std::vector<std::uint64_t> sums(static_cast<std::size_t>(width) * picture.channels);
  for (std::size_t y = 0; y < rows.size(); ++y) {
    std::fill(sums.begin(), sums.end(), 0);
    const Span& span = rows[y];
    for (std::size_t k = 0; k < span.weights.size(); ++k) {
      const std::uint32_t* row = row_sums.data() + (span.first + k) * sums.size();
      for (std::size_t x = 0; x < sums.size(); ++x) sums[x] += std::uint64_t{span.weights[k]} * row[x];
    }
    for (std::size_t x = 0; x < sums.size(); ++x) {
      scaled.samples[y * sums.size() + x] = static_cast<std::uint8_t>((sums[x] + total / 2) / total);
    }
  }
  return scaled;
}

}  // namespace plt
