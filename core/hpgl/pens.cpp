/*
 * Keeps a fixed array of pen styles, of which the first count_ form the palette, and lets commands
 * select, resize and restyle them. Pen numbers arrive as doubles and are checked before they index
 * the array; a refused value leaves the state as it was. Levels are converted with the range in
 * force at that moment, so a later range change does not recolour pens already set.
 */
#include "pens.h"

#include <algorithm>
#include <bit>
#include <cmath>

namespace plt::hpgl {
namespace {

constexpr std::array<Rgb, Pens::kDefaultCount> kDefaultColours = {kWhiteRgb,        kBlackRgb,        Rgb{255, 0, 0},
                                                                  Rgb{0, 255, 0},   Rgb{255, 255, 0}, Rgb{0, 0, 255},
                                                                  Rgb{255, 0, 255}, Rgb{0, 255, 255}};

constexpr std::array<double, 6> kDefaultRange = {0, 255, 0, 255, 0, 255};

// A level between `black` and `white` as 0 to 255.
std::uint8_t Level(double value, double black, double white) {
  // With a range of 0 to 100, level 50 gives 127.5 and rounds to 128; a range with black above
  // white inverts the scale.
  const double level = std::round((value - black) / (white - black) * 255);
  return static_cast<std::uint8_t>(std::clamp(level, 0.0, 255.0));
}

}  // namespace

void Pens::Reset() {
  count_ = kDefaultCount;
  ResetColours();
  ResetWidths(PenStyle::kDefaultWidth);
  ResetRange();
}

std::optional<int> Pens::Select(double number) const {
  // The negated test refuses NaN as well as negative numbers.
  if (!(number >= 0)) return std::nullopt;
  const auto pen = static_cast<std::int64_t>(number);
  if (pen < count_) return static_cast<int>(pen);
  // With 8 pens, 8 gives 7 % 7 + 1 = 1 and 14 gives 13 % 7 + 1 = 7.
  return static_cast<int>((pen - 1) % (count_ - 1) + 1);
}

void Pens::SetCount(double count) {
  if (!(count >= 2)) return;
  // Capped before the cast so that a huge count still fits; 5.7 becomes 5, which bit_ceil raises
  // to 8.
  const auto wanted = static_cast<unsigned>(std::min<double>(count, kMaxPens));
  const int new_count = static_cast<int>(std::min<unsigned>(std::bit_ceil(wanted), kMaxPens));
  for (int pen = count_; pen < new_count; ++pen) {
    pens_[static_cast<std::size_t>(pen)] = PenStyle{DefaultColour(pen), PenStyle::kDefaultWidth};
  }
  count_ = new_count;
}

void Pens::SetColour(double pen, double red, double green, double blue) {
  const std::optional<int> chosen = InPalette(pen);
  if (!chosen) return;
  pens_[static_cast<std::size_t>(*chosen)].colour =
      Rgb{Level(red, range_[0], range_[1]), Level(green, range_[2], range_[3]), Level(blue, range_[4], range_[5])};
}

void Pens::ResetColour(double pen) {
  if (const std::optional<int> chosen = InPalette(pen)) {
    pens_[static_cast<std::size_t>(*chosen)].colour = DefaultColour(*chosen);
  }
}

void Pens::ResetColours() {
  for (int pen = 0; pen < kMaxPens; ++pen) pens_[static_cast<std::size_t>(pen)].colour = DefaultColour(pen);
}

void Pens::SetRange(const std::array<double, 6>& range) {
  // Equal ends would make Level divide by zero.
  if (range[0] == range[1] || range[2] == range[3] || range[4] == range[5]) return;
  range_ = range;
}

void Pens::ResetRange() { range_ = kDefaultRange; }

void Pens::SetWidth(double width, std::optional<double> pen) {
  if (!(width >= 0)) return;
  // Without a pen the width also reaches entries beyond the palette.
  if (!pen) {
    for (PenStyle& style : pens_) style.width = width;
  } else if (const std::optional<int> chosen = InPalette(*pen)) {
    pens_[static_cast<std::size_t>(*chosen)].width = width;
  }
}

void Pens::ResetWidths(double default_width) {
  for (PenStyle& style : pens_) style.width = default_width;
}

Rgb Pens::DefaultColour(int pen) {
  return pen < kDefaultCount ? kDefaultColours[static_cast<std::size_t>(pen)] : kBlackRgb;
}

std::optional<int> Pens::InPalette(double number) const {
  // Unlike Select, this does not wrap; a fraction is cut off, so 7.9 means pen 7.
  if (!(number >= 0 && number < count_)) return std::nullopt;
  return static_cast<int>(number);
}

}  // namespace plt::hpgl
