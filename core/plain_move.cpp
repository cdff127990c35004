#include "plain_move.h"

#include <bit>
#include <cstdint>
#include <cstring>

#include "decimal_value.h"
#include "extended.h"

namespace plt {
namespace {

static_assert(std::endian::native == std::endian::little, "bytes are read as little-endian words");

constexpr std::uint64_t kEachByte = 0x0101010101010101;
constexpr std::uint64_t kPowersOfTen[] = {1, 10, 100, 1000, 10000, 100000, 1000000, 10000000};

// Eight bytes of `line` from `pos` on, the first in the lowest byte; bytes
// past the end of the line read as 0x00. Reads only bytes of the line.
std::uint64_t LoadEightBytes(std::string_view line, std::size_t pos) {
  std::uint64_t word = 0;
  if (pos + 8 <= line.size()) {
    std::memcpy(&word, line.data() + pos, 8);
  } else if (line.size() >= 8) {
    std::memcpy(&word, line.data() + line.size() - 8, 8);
    word >>= 8 * (pos + 8 - line.size());
  } else if (pos < line.size()) {
    std::memcpy(&word, line.data() + pos, line.size() - pos);
  }
  return word;
}

// How many of the word's bytes, from the lowest, are decimal digits: a digit
// has the high nibble 3 and a low nibble that does not carry when 6 is added.
int DigitRunLength(std::uint64_t word) {
  const std::uint64_t other = ((word & 0xF0 * kEachByte) ^ 0x30 * kEachByte) |
                              (((word & 0x0F * kEachByte) + 0x06 * kEachByte) & 0xF0 * kEachByte);
  return other == 0 ? 8 : std::countr_zero(other) / 8;
}

// The value of the first `count` (1 to 8) digit bytes of the word: the
// digits move to the top, and neighbours are joined in pairs, fours, eights.
std::uint64_t DigitRunValue(std::uint64_t word, int count) {
  word = (word & 0x0F * kEachByte) << (8 * (8 - count));
  word = (word * (10 * 256 + 1)) >> 8 & 0x00FF00FF00FF00FF;
  word = (word * (100 * 65536 + 1)) >> 16 & 0x0000FFFF0000FFFF;
  return (word * (10000 * (std::uint64_t{1} << 32) + 1)) >> 32;
}

// Reads a plain number at `pos` of the line and moves `pos` past it;
// nothing unless the number is there whole.
class PlainNumberReader {
 public:
  PlainNumberReader(std::string_view line, char decimal_separator)
      : line_(line), decimal_separator_(decimal_separator) {}

  std::optional<double> Read(std::size_t& pos) const {
    const bool negative = pos < line_.size() && line_[pos] == '-';
    if (negative) ++pos;
    const std::uint64_t whole_word = LoadEightBytes(line_, pos);
    const int whole_count = DigitRunLength(whole_word);
    if (whole_count == 0 || whole_count == 8) return std::nullopt;
    pos += static_cast<std::size_t>(whole_count);
    const std::uint64_t whole = DigitRunValue(whole_word, whole_count);
    if (pos == line_.size() || line_[pos] != decimal_separator_) {
      // Below 10^7: exactly a double, as the full way's extended value is.
      const auto value = static_cast<double>(whole);
      return negative ? -value : value;
    }
    ++pos;
    const std::uint64_t fraction_word = LoadEightBytes(line_, pos);
    const int fraction_count = DigitRunLength(fraction_word);
    if (fraction_count == 0 || fraction_count == 8) return std::nullopt;
    pos += static_cast<std::size_t>(fraction_count);
    const std::uint64_t digits =
        whole * kPowersOfTen[fraction_count] +
        DigitRunValue(fraction_word, fraction_count);
    const double value = StoreAsDouble(ScaledDigits(digits, -fraction_count));
    return negative ? -value : value;
  }

 private:
  std::string_view line_;
  char decimal_separator_;
};

}  // namespace

std::optional<TPlotCommand> ParsePlainMove(std::string_view line, char decimal_separator) {
  const PlainNumberReader reader(line, decimal_separator);
  std::size_t pos = 2;
  const std::optional<double> x = reader.Read(pos);
  if (!x || pos == line.size() || line[pos] != ' ') return std::nullopt;
  ++pos;
  const std::optional<double> y = reader.Read(pos);
  // What may follow Y is one terminator, which cannot be a digit here.
  if (!y || line.size() - pos > 1) return std::nullopt;
  return TPlotCommand{line[1] == 'U', *x, *y};
}

}  // namespace plt
