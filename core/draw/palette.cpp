/*
 * Finds a colour's byte index by one linear search of the entries held, which serves both for
 * exact matches and for substitutes once the table is full.
 */
#include "palette.h"

namespace plt {
namespace {

int SquaredDistance(Rgb a, Rgb b) {
  const auto square = [](int difference) { return difference * difference; };
  return square(a.red - b.red) + square(a.green - b.green) + square(a.blue - b.blue);
}

}  // namespace

Palette::Palette() { colours_[kWhite] = kWhiteRgb; }

std::uint8_t Palette::IndexOf(Rgb colour) {
  if (colour == last_colour_) return last_index_;
  std::uint8_t index = NearestIndex(colour);
  if (colours_[index] != colour && other_colours_ < kMaxOtherColours) {
    index = static_cast<std::uint8_t>(++other_colours_);
    colours_[index] = colour;
  }
  // Holds for a substitute too: the table is full by then, so no later entry can be nearer.
  last_colour_ = colour;
  last_index_ = index;
  return index;
}

// Black, the other colours held, white: an exact match has distance 0.
std::uint8_t Palette::NearestIndex(Rgb colour) const {
  std::uint8_t nearest = kWhite;
  int least = SquaredDistance(colour, colours_[kWhite]);
  for (int index = 0; index <= other_colours_ && least != 0; ++index) {
    const int distance = SquaredDistance(colour, colours_[index]);
    // White, index 255, is measured first, so an equally near entry must replace it for the lower
    // index to win.
    if (distance < least || (distance == least && index < nearest)) {
      least = distance;
      nearest = static_cast<std::uint8_t>(index);
    }
  }
  return nearest;
}

}  // namespace plt
