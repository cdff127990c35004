// The largest and the smallest X of many lines of the shapes, for a first
// pass that needs only the extent.
#pragma once

#include <algorithm>
#include <cstdint>

#include "decimal_value.h"
#include "field_words.h"
#include "plot_types.h"

namespace plt {

// Each X is kept as a key whose order is that of the magnitudes: its digits,
// the first in the highest byte, apart for each MoveShape::x_slot. Only the
// keys that win are converted, at the end.
class ShapedXRange {
 public:
  void Add(std::uint64_t key, unsigned slot) {
    std::uint64_t& largest = largest_[slot];
    largest = std::max(largest, key);
  }

  // Widens `extent` to hold every X added. A decimal X has one digit after
  // its separator, and its value is scaled as the full way scales it.
  void WidenExtent(TPlotExtent& extent) const {
    for (unsigned slot = 0; slot < kSlots; ++slot) {
      const std::uint64_t digits = EightDigitsValue(__builtin_bswap64(largest_[slot]));
      const auto magnitude = static_cast<double>(ScaledDigits(digits, (slot & kDecimalSlot) != 0 ? -1 : 0));
      ScanExtent(extent, TPlotCommand{false, (slot & kNegativeSlot) != 0 ? -magnitude : magnitude, 0});
    }
  }

  static constexpr unsigned kNegativeSlot = 1;
  static constexpr unsigned kDecimalSlot = 2;

 private:
  static constexpr unsigned kSlots = 4;

  // A key of 0 is a value of 0, which every extent holds.
  std::uint64_t largest_[kSlots] = {};
};

}  // namespace plt
