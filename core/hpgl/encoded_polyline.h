// The data of PE (polyline encoded): flags and numbers in base 64 (bytes
// 63..126 carry the low digits, 191..254 the last) or, after the 7-bit flag,
// base 32 (63..94 and 95..126), least significant digit first; a number's
// lowest bit is its sign. Flags: ':' pen number, '<' the next point is a
// pen-up move, '>' fractional bits of the coordinates, '=' the next point is
// absolute, '7' 7-bit mode; a flag's eighth bit does not count. Other bytes
// are passed over. Fed in pieces, it holds only the number in progress;
// digits beyond what 64 bits hold are passed over, so enormous numbers stay
// bounded.
#pragma once

#include <cstdint>
#include <string_view>

#include "byte_set.h"
#include "move_sink.h"

namespace plt::hpgl {

// A point of the polyline, in user units.
struct EncodedPoint {
  PlotPoint at;
  bool pen_up = false;
  bool absolute = false;
};

class EncodedPolyline {
 public:
  // Takes a piece of data; `point(EncodedPoint)` for each point, `pen(int)`
  // for each pen selection.
  template <typename Point, typename Pen>
  void Feed(std::string_view data, Point&& point, Pen&& pen) {
    const char* const end = data.data() + data.size();
    for (const char* at = FindByte(data.data(), end, kMeaningful); at != end; at = FindByte(at + 1, end, kMeaningful)) {
      std::int64_t value;
      if (!TakeByte(static_cast<unsigned char>(*at), value)) continue;
      switch (expecting_) {
        case Expecting::kPen:
          pen(static_cast<int>(value));
          expecting_ = Expecting::kX;
          break;
        case Expecting::kFractionBits:
          fraction_bits_ = value < -26 ? -26 : value > 26 ? 26 : static_cast<int>(value);
          expecting_ = Expecting::kX;
          break;
        case Expecting::kX:
          x_ = value;
          expecting_ = Expecting::kY;
          break;
        case Expecting::kY:
          point(EncodedPoint{{Scaled(x_), Scaled(value)}, pen_up_, absolute_});
          pen_up_ = absolute_ = false;
          expecting_ = Expecting::kX;
          break;
      }
    }
  }

 private:
  enum class Expecting : std::uint8_t { kX, kY, kPen, kFractionBits };

  // The digits and the flags, in either mode, with or without their eighth
  // bit; every other byte is passed over.
  static constexpr ByteSet kMeaningful{
      {'7', '7'}, {':', ':'}, {'<', '~'}, {0x80 | '7', 0x80 | '7'}, {0x80 | ':', 0x80 | ':'}, {0x80 | '<', 0xFE}};

  // Takes one byte; true when it ends a number, which is then in `value`.
  bool TakeByte(unsigned char byte, std::int64_t& value);
  bool TakeFlag(unsigned char flag);
  double Scaled(std::int64_t value) const;

  bool seven_bit_ = false;
  bool pen_up_ = false;
  bool absolute_ = false;
  int fraction_bits_ = 0;
  Expecting expecting_ = Expecting::kX;
  std::int64_t x_ = 0;
  std::uint64_t digits_ = 0;  // the number in progress
  int shift_ = 0;             // bits of it read so far
};

}  // namespace plt::hpgl
