#include "file_parts.h"

#include <algorithm>
#include <optional>
#include <string_view>

namespace plt {
namespace {

constexpr std::string_view kPenUpLine = "\nPU";  // a line feed, then a line that begins with "PU"
// Bytes searched by the first read, then by each read twice as many up to
// the largest: a pen-up line mostly lies a few lines on, and the bytes read
// past it are read again by the pass.
constexpr std::size_t kFirstWindowSize = 256;
constexpr std::size_t kLargestWindowSize = std::size_t{1} << 14;

// The start of the first line beginning with "PU" whose line feed lies at
// or after `from` and before `to`; none when there is no such line.
std::optional<std::uint64_t> FindPenUpLine(const TextFile& file, std::uint64_t from, std::uint64_t to) {
  // Each read takes the bytes of the next window's pattern start as well.
  std::vector<char> window;
  std::size_t size = kFirstWindowSize;
  for (std::uint64_t at = from; at < to; at += size, size = std::min(2 * size, kLargestWindowSize)) {
    window.resize(size + kPenUpLine.size() - 1);
    const std::size_t count = file.ReadAt(at, window.data(), window.size());
    const std::size_t found = std::string_view(window.data(), count).find(kPenUpLine);
    if (found < size) return at + found < to ? std::optional(at + found + 1) : std::nullopt;
    if (count < window.size()) return std::nullopt;
  }
  return std::nullopt;
}

}  // namespace

std::vector<ByteRange> SplitAtPenUpLines(const TextFile& file, std::uint64_t size, std::size_t count) {
  // The share of part i begins at size * i / count; its line feed may be
  // the byte just before.
  const auto share = [size, count](std::size_t i) { return size / count * i + size % count * i / count; };
  std::vector<ByteRange> ranges{ByteRange{0, size}};
  for (std::size_t i = 1; i < count; ++i) {
    const std::uint64_t share_begin = share(i);
    if (share_begin == 0) continue;
    const std::optional<std::uint64_t> begin = FindPenUpLine(file, share_begin - 1, share(i + 1) - 1);
    if (!begin) continue;
    ranges.back().end = *begin;
    ranges.push_back(ByteRange{*begin, size});
  }
  return ranges;
}

}  // namespace plt
