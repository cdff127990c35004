// The quick way through the commonest move lines.
#pragma once

#include <algorithm>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <optional>
#include <string_view>

#if defined(__SSE2__) && defined(__x86_64__)
#include <emmintrin.h>
#endif

#include "decimal_value.h"
#include "line_bytes.h"
#include "move_shapes.h"
#include "plot_line.h"
#include "view_mapping.h"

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

inline constexpr std::uint64_t kEachByte = 0x0101010101010101;

// The eight digits of a word, the first in the lowest byte, as a number;
// only the low four bits of each byte count.
[[gnu::always_inline]] inline std::uint64_t EightDigitsValue(std::uint64_t word) {
  word &= 0x0F * kEachByte;
  word = (word * (10 * 256 + 1)) >> 8 & 0x00FF00FF00FF00FF;
  word = (word * (100 * 65536 + 1)) >> 16 & 0x0000FFFF0000FFFF;
  return (word * (10000 * (std::uint64_t{1} << 32) + 1)) >> 32;
}

#if defined(__SSE2__) && defined(__x86_64__)
// The four digits in the high half of each word, the first in the lowest
// byte, as two doubles: X's in the low lane. Only the low four bits of each
// byte count.
[[gnu::always_inline]] inline __m128d HighHalvesValues(std::uint64_t x_word, std::uint64_t y_word) {
  const __m128i words = _mm_unpacklo_epi32(_mm_cvtsi64_si128(static_cast<long long>(x_word)),
                                           _mm_cvtsi64_si128(static_cast<long long>(y_word)));
  const __m128i digits = _mm_and_si128(words, _mm_set1_epi8(0x0F));
  // The digits of the high halves as 16-bit numbers, X's first.
  const __m128i wide = _mm_unpackhi_epi8(digits, _mm_setzero_si128());
  const __m128i pairs = _mm_madd_epi16(wide, _mm_setr_epi16(1000, 100, 10, 1, 1000, 100, 10, 1));
  const __m128i values = _mm_madd_epi16(_mm_packs_epi32(pairs, pairs), _mm_set1_epi16(1));
  return _mm_cvtepi32_pd(values);
}
#endif

// The X values of many lines of the shapes (MoveShapesFor), for a first
// pass that needs only the largest and the smallest. Each X is kept as a key
// whose order is that of the magnitudes: its digits, the first in the
// highest byte, apart for each MoveShape::x_slot. Only the keys that win are
// converted, at the end.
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

 private:
  static constexpr unsigned kNegativeSlot = 1;
  static constexpr unsigned kDecimalSlot = 2;
  static constexpr unsigned kSlots = 4;

  // A key of 0 is a value of 0, which every extent holds.
  std::uint64_t largest_[kSlots] = {};
};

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
// separator. Every other line, valid or not, takes the full way through its
// texts (ParseMoveTexts); where the quick way takes a line, it gives the
// command that the full way gives, to the bit.
class PlainMoveParser {
 public:
  // Only a full stop or a comma as the separator; under any other, no line
  // takes the quick way.
  explicit PlainMoveParser(char decimal_separator)
      : separator_(decimal_separator),
        shapes_(MoveShapesFor(decimal_separator)),
        max_line_bytes_(shapes_ != nullptr ? kLineBytesWidth : 0),
        max_shaped_bytes_(shapes_ != nullptr ? kMaxShapedLineBytes : 0) {}

  char separator() const { return separator_.byte; }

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
    if (!ParseByMasks<kCoordinates>(line, command)) command = ParseMoveTexts(line, separator());
    return command;
  }

 private:
  static constexpr std::size_t kMaxFieldBytes = 8;

  // The shape of the line; null where it has none of the shapes.
  [[gnu::always_inline]] const MoveShape* MatchShape(std::string_view line) const;
  // The 8 bytes from `start` moved up by `shift` bits.
  [[gnu::always_inline]] static std::uint64_t FieldWord(const char* start, unsigned shift);
  // The word without its byte at bit `at`: the bytes below move up over it.
  [[gnu::always_inline]] static std::uint64_t WithoutByteAt(std::uint64_t word, unsigned at);
  // FieldValue for the field of a shape from `start` that FieldWord moves
  // to the top by `shift`.
  [[gnu::always_inline]] static double ShapedFieldValue(const char* start, unsigned shift, bool decimal,
                                                        bool negative);
  // The value of `length` (1 to 8) bytes from `start`, digits but for the
  // separator at the set bit of `separator_bit` (none when 0).
  [[gnu::always_inline]] static double FieldValue(const char* start, unsigned length, std::uint32_t separator_bit,
                           bool negative);

  SeparatorBytes separator_;
  const MoveShape* shapes_;  // those of the separator; null for none
  std::size_t max_line_bytes_;  // the longest line the quick way takes; 0 for none
  std::size_t max_shaped_bytes_;  // the same for the way by shape
};

// One lookup finds where the fields lie; the line is of that shape when its
// blank, minus signs and separators are where the shape has them.
inline const MoveShape* PlainMoveParser::MatchShape(std::string_view line) const {
  if (line.size() > max_shaped_bytes_) return nullptr;
  const MoveShape& shape = shapes_[kMoveShapeIndex[MoveShapeKey(NonDigitBytes(line.data()), line.size())]];
  if ((SameBytes(line.data(), shape.signs.data()) & shape.sign_bits) != shape.sign_bits) return nullptr;
  return &shape;
}

template <PlainCoordinates kCoordinates>
inline ShapedMove PlainMoveParser::ParseByShape(std::string_view line, TPlotCommand& command) const {
  const MoveShape* shape = MatchShape(line);
  if (shape == nullptr) return ShapedMove::kNone;
  command.PenUp = line[1] == 'U';
  if constexpr (kCoordinates == PlainCoordinates::kBoth) {
#if defined(__SSE2__) && defined(__x86_64__)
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
  if (size > max_line_bytes_) return false;
  const LineByteMasks masks = ClassifyLineBytes(line.data(), separator_);
  const std::uint32_t in_line = (std::uint32_t{1} << size) - 1;
  // The last byte is the terminator and dropped unless it is a digit; the
  // two letters are not part of the texts.
  const bool terminated = (masks.digits >> (size - 1) & 1) == 0;
  const std::uint32_t texts = (terminated ? in_line >> 1 : in_line) & ~std::uint32_t{3};
  const std::uint32_t blanks = masks.blanks & texts;
  if (blanks == 0 || (blanks & (blanks - 1)) != 0) return false;  // exactly one blank
  // A minus sign counts only first in a field; every other byte of the texts
  // must be a digit, the blank or a separator.
  const std::uint32_t minus = masks.minus & texts & (std::uint32_t{4} | blanks << 1);
  if ((texts & ~(masks.digits | blanks | minus | masks.separators)) != 0) return false;
  const auto blank = static_cast<unsigned>(std::countr_zero(blanks));
  const unsigned x_start = 2 + (minus >> 2 & 1);
  const unsigned y_start = blank + 1 + (minus >> (blank + 1) & 1);
  const unsigned x_length = blank - x_start;
  const unsigned y_length = static_cast<unsigned>(std::bit_width(texts)) - y_start;
  // With a power of two as the bound, one test covers both lengths.
  static_assert(std::has_single_bit(kMaxFieldBytes));
  if (((x_length - 1) | (y_length - 1)) >= kMaxFieldBytes) return false;
  const std::uint32_t separators = masks.separators & texts;
  const std::uint32_t x_separator = separators & (blanks - 1);
  const std::uint32_t y_separator = separators & ~(blanks - 1);
  if (((x_separator & (x_separator - 1)) | (y_separator & (y_separator - 1))) != 0) return false;

  command.PenUp = line[1] == 'U';
  command.X = FieldValue(line.data() + x_start, x_length, x_separator >> x_start, x_start == 3);
  if constexpr (kCoordinates == PlainCoordinates::kBoth) {
    command.Y = FieldValue(line.data() + y_start, y_length, y_separator >> y_start, y_start != blank + 1);
  }
  return true;
}


// The field moves to the top of a word, so that its last digit counts ones
// and the bytes below it read as leading zeros. At most eight digits: the
// value is exact, as the full way's is.
inline std::uint64_t PlainMoveParser::FieldWord(const char* start, unsigned shift) {
  std::uint64_t word;
  std::memcpy(&word, start, sizeof word);
  return word << shift;
}

inline std::uint64_t PlainMoveParser::WithoutByteAt(std::uint64_t word, unsigned at) {
  const std::uint64_t below = (std::uint64_t{1} << at) - 1;
  return (word & ~below << 8) | (word & below) << 8;
}

// A decimal field of a shape has its separator before its last digit.
inline double PlainMoveParser::ShapedFieldValue(const char* start, unsigned shift, bool decimal, bool negative) {
  const unsigned length = kMaxFieldBytes - shift / 8;
  return FieldValue(start, length, decimal ? std::uint32_t{1} << (length - 2) : 0, negative);
}

// The bytes before a separator move up by one over it. A fraction is one
// correctly rounded extended division, as in the full way.
inline double PlainMoveParser::FieldValue(const char* start, unsigned length,
                                          std::uint32_t separator_bit, bool negative) {
  std::uint64_t word = FieldWord(start, 8 * (kMaxFieldBytes - length));
  int fraction_digits = 0;
  if (separator_bit != 0) {
    const auto index = static_cast<unsigned>(std::countr_zero(separator_bit));
    fraction_digits = static_cast<int>(length - 1 - index);
    word = WithoutByteAt(word, 8 * (kMaxFieldBytes - length + index));
  }
  const std::uint64_t digits = EightDigitsValue(word);
  const double value =
      fraction_digits == 0 ? static_cast<double>(digits)
                           : static_cast<double>(ScaledDigits(digits, -fraction_digits));
  return negative ? -value : value;
}

// ParsePlotLine for a line followed by kLinePadding bytes: the quick way
// where it can, the full way otherwise.
[[gnu::always_inline]] inline std::optional<TPlotCommand> ParsePaddedPlotLine(std::string_view line,
                                                                              const PlainMoveParser& parser) {
  if (!HasMoveHead(line)) return std::nullopt;
  TPlotCommand command;
  if (parser.ParseByShape<PlainCoordinates::kBoth>(line, command) != ShapedMove::kNone) return command;
  return parser.ParseByMasksOrTexts<PlainCoordinates::kBoth>(line);
}

}  // namespace plt
