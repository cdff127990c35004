// The colours of a picture's bytes: each byte of the picture is an index
// into its palette, where 0 is black and 255 white, as in a picture of grey
// levels, and the indices between are given to the other colours as a
// drawing first asks for them.
#pragma once

#include <array>
#include <cstdint>

#include "file_limits.h"
#include "move_sink.h"

namespace plt {

class Palette {
 public:
  static constexpr std::uint8_t kBlack = 0;
  static constexpr std::uint8_t kWhite = 255;
  static_assert(kMaxOtherColours == kWhite - kBlack - 1);  // every index between

  // Black and white only.
  Palette();

  // The index of `colour`, given the next free one the first time it is
  // asked for. Once kMaxOtherColours colours hold an index, a new colour
  // takes the index of the nearest colour held (the least sum of squared
  // differences of its levels; of equals, the lowest index).
  std::uint8_t IndexOf(Rgb colour);

  Rgb ColourOf(std::uint8_t index) const { return colours_[index]; }
  // Whether any colour beside black and white holds an index.
  bool HasOtherColours() const { return other_colours_ != 0; }

 private:
  std::uint8_t NearestIndex(Rgb colour) const;

  std::array<Rgb, 256> colours_{};
  int other_colours_ = 0;
  // The colour asked for last and its index, which most calls ask for again.
  Rgb last_colour_ = kBlackRgb;
  std::uint8_t last_index_ = kBlack;
};

}  // namespace plt
