// The quick ways through the commonest move lines: by shape, a table
// lookup for the commonest forms, and by masks, for every line of the
// plainest form. Both give what the full way (ParseMoveByRule) gives, to the
// bit; core/QUICK_PATHS.md lists every quick path with its twin and tests.
#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>

#include "field_words.h"
#include "line_bytes.h"
#include "move_shapes.h"
#include "move_texts.h"
#include "plot_types.h"
#include "shaped_x_range.h"
#include "simd.h"

namespace plt {

// How many readable bytes the quick way needs after the end of a line; the
// first of them must be a CR, an LF or a NUL.
inline constexpr std::size_t kLinePadding = 16;

// IsMoveHead for a line followed by kLinePadding bytes: the byte after a
// shorter line is no letter.
[[gnu::always_inline]] inline bool HasMoveHead(std::string_view line) {
  const auto head = [](char letter) {
    return std::endian::native == std::endian::little ? 'P' | letter << 8 : 'P' << 8 | letter;
  };
  std::uint16_t bytes;
  std::memcpy(&bytes, line.data(), sizeof bytes);
  return bytes == head('D') || bytes == head('U');
}

// Bit `place` alone, and whether it is set in `bits`.
constexpr std::uint32_t Bit(unsigned place) { return std::uint32_t{1} << place; }
constexpr bool HasBit(std::uint32_t bits, std::size_t place) { return (bits >> place & 1) != 0; }
constexpr bool AtMostOneBit(std::uint32_t bits) { return (bits & (bits - 1)) == 0; }
// Whether a field of `length` bytes after its sign is one a quick way reads:
// 1 to kMaxFieldBytes bytes. A length of 0 wraps to the largest unsigned.
constexpr bool FitsField(unsigned length) { return length - 1 < kMaxFieldBytes; }

// What the way by shape found: no line of the shapes, or one whose X and Y
// are whole numbers, or one with a decimal X or Y.
enum class ShapedMove { kNone, kWhole, kDecimal };

// Which coordinates the quick way converts. A first pass needs only X; the
// Y text is still checked, and every Y the quick way takes converts.
enum class PlainCoordinates { kBoth, kXOnly };

// Reads a move line, which begins with "PD" or "PU", of the plainest form:
// at most kLineBytesWidth bytes, the two letters, X, one blank, Y and an
// optional terminating non-digit, where X and Y are an optional minus sign
// and one to eight bytes that are digits but for at most one decimal
// separator, a full stop or a comma. Every other line, valid or not, takes the full way through its
// texts (ParseMoveByRule); where the quick way takes a line, it gives the
// command that the full way gives, to the bit.
class PlainMoveParser {
 public:
  // The kLinePadding bytes after a line must be readable, for every function
  // here. They are always inlined, with the helpers below: the loop of a
  // pass then keeps the constants at hand and calls nothing.

  // Reads a line of the shapes into `command`; kNone for all others, when
  // `command` is unspecified.
  template <PlainCoordinates kCoordinates>
  [[gnu::always_inline]] ShapedMove ParseByShape(std::string_view line, TPlotCommand& command) const;

  // For a first pass: adds the X of a line of the shapes to `range`; false
  // for all other lines, whose X is not added.
  [[gnu::always_inline]] bool AddShapedX(std::string_view line, ShapedXRange& range) const;

  // Reads every line of the plainest form into `command`, from the masks of
  // its bytes; false for all others, when `command` is unspecified.
  template <PlainCoordinates kCoordinates>
  [[gnu::always_inline]] bool ParseByMasks(std::string_view line, TPlotCommand& command) const;

  // The command of any move line: by masks where that way takes the line, by
  // the full way otherwise.
  template <PlainCoordinates kCoordinates>
  [[gnu::always_inline]] TPlotCommand ParseByMasksOrTexts(std::string_view line) const {
    TPlotCommand command;
    if (!ParseByMasks<kCoordinates>(line, command)) command = ParseMoveByRule(line);
    return command;
  }

 private:
  // The shape of the line; null where it has none of the shapes.
  [[gnu::always_inline]] const MoveShape* MatchShape(std::string_view line) const;
  // FieldValue for the field of a shape from `start` that FieldWord moves
  // to the top by `shift`.
  [[gnu::always_inline]] static double ShapedFieldValue(const char* start, unsigned shift, bool decimal, bool negative);

  // The table, held where a pass's loop keeps it in a register.
  const MoveShape* shapes_ = kMoveShapes.data();
};

// One lookup finds where the fields lie; the line is of that shape when its
// blank, minus signs and separators are where the shape has them.
inline const MoveShape* PlainMoveParser::MatchShape(std::string_view line) const {
  if (line.size() > kMaxShapedLineBytes) return nullptr;
  const MoveShape& shape = shapes_[kMoveShapeIndex[MoveShapeKey(NonDigitBytes(line.data()), line.size())]];
  if ((SameBytes(line.data(), shape.fixed_bytes.data()) & shape.fixed_places) != shape.fixed_places) return nullptr;
  return &shape;
}

template <PlainCoordinates kCoordinates>
inline ShapedMove PlainMoveParser::ParseByShape(std::string_view line, TPlotCommand& command) const {
  const MoveShape* shape = MatchShape(line);
  if (shape == nullptr) return ShapedMove::kNone;
  command.PenUp = line[1] == 'U';
  if constexpr (kCoordinates == PlainCoordinates::kBoth) {
#if PLT_SSE2
    if (shape->short_whole) {
      const __m128d magnitudes = HighHalvesValues(FieldWord(line.data() + shape->x_start, shape->x_shift),
                                                  FieldWord(line.data() + shape->y_start, shape->y_shift));
      const __m128d signs = _mm_load_pd(reinterpret_cast<const double*>(shape->sign_lanes.data()));
      const __m128d values = _mm_xor_pd(magnitudes, signs);
      command.X = _mm_cvtsd_f64(values);
      command.Y = _mm_cvtsd_f64(_mm_unpackhi_pd(values, values));
      return ShapedMove::kWhole;
    }
#endif
    command.Y = ShapedFieldValue(line.data() + shape->y_start, shape->y_shift, shape->y_decimal, shape->NegativeY());
  }
  command.X = ShapedFieldValue(line.data() + shape->x_start, shape->x_shift, shape->x_decimal, shape->NegativeX());
  return shape->x_decimal || shape->y_decimal ? ShapedMove::kDecimal : ShapedMove::kWhole;
}

inline bool PlainMoveParser::AddShapedX(std::string_view line, ShapedXRange& range) const {
  const MoveShape* shape = MatchShape(line);
  if (shape == nullptr) return false;
  std::uint64_t word = FieldWord(line.data() + shape->x_start, shape->x_shift);
  // A decimal X ends with the separator and one digit.
  if (shape->x_decimal) word = WithoutByteAt(word, 8 * (kMaxFieldBytes - 2));
  range.Add(__builtin_bswap64(word & 0x0F * kEachByte), shape->x_slot);
  return true;
}

template <PlainCoordinates kCoordinates>
inline bool PlainMoveParser::ParseByMasks(std::string_view line, TPlotCommand& command) const {
  const std::size_t size = line.size();
  if (size > kLineBytesWidth) return false;
  const LineByteMasks masks = ClassifyLineBytes(line.data());
  // The texts: the line without the two letters, and without its last byte
  // where that is a terminator, which is any byte but a digit.
  const bool terminated = !HasBit(masks.digits, size - 1);
  const std::uint32_t texts = LowBits(terminated ? size - 1 : size) & ~LowBits(kLetterBytes);
  const std::uint32_t blanks = masks.blanks & texts;
  if (!std::has_single_bit(blanks)) return false;
  const auto blank = static_cast<unsigned>(std::countr_zero(blanks));
  // A minus sign counts only first in a field; every other byte of the texts
  // must be a digit, the blank or a separator.
  const unsigned x_first = kLetterBytes;
  const unsigned y_first = blank + 1;
  const std::uint32_t minus = masks.minus & texts & (Bit(x_first) | Bit(y_first));
  if ((texts & ~(masks.digits | blanks | minus | masks.separators)) != 0) return false;
  const bool x_negative = HasBit(minus, x_first);
  const bool y_negative = HasBit(minus, y_first);
  const unsigned x_start = x_first + (x_negative ? 1 : 0);
  const unsigned y_start = y_first + (y_negative ? 1 : 0);
  const unsigned x_length = blank - x_start;
  const unsigned y_length = static_cast<unsigned>(std::bit_width(texts)) - y_start;
  if (!FitsField(x_length) || !FitsField(y_length)) return false;
  const std::uint32_t separators = masks.separators & texts;
  const std::uint32_t x_separator = separators & LowBits(blank);
  const std::uint32_t y_separator = separators & ~LowBits(blank);
  if (!AtMostOneBit(x_separator) || !AtMostOneBit(y_separator)) return false;

  command.PenUp = line[1] == 'U';
  command.X = FieldValue(line.data() + x_start, x_length, x_separator >> x_start, x_negative);
  if constexpr (kCoordinates == PlainCoordinates::kBoth) {
    command.Y = FieldValue(line.data() + y_start, y_length, y_separator >> y_start, y_negative);
  }
  return true;
}

// A decimal field of a shape has its separator before its last digit.
inline double PlainMoveParser::ShapedFieldValue(const char* start, unsigned shift, bool decimal, bool negative) {
  const unsigned length = kMaxFieldBytes - shift / 8;
  return FieldValue(start, length, decimal ? std::uint32_t{1} << (length - 2) : 0, negative);
}

}  // namespace plt
