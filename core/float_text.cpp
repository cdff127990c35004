#include "float_text.h"

#include <clocale>
#include <cstdlib>
#include <locale.h>
#include <cmath>
#include <optional>
#include <string>

#include "extended.h"
#include "plot_error.h"

namespace plt {
namespace {

constexpr int kExponentDigitLimit = 500;
constexpr std::size_t kQuotedEnds = 100;  // characters kept from each end of a long text

// The parts of a number text that passed the syntax rules.
struct NumberParts {
  bool negative = false;
  std::string_view integer_digits;
  std::string_view fraction_digits;
  int exponent = 0;
};

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

class NumberScanner {
 public:
  explicit NumberScanner(std::string_view text) : text_(text) {}

  void SkipBlanks() {
    while (pos_ < text_.size() && text_[pos_] == ' ') ++pos_;
  }
  bool Take(char c) {
    if (pos_ >= text_.size() || text_[pos_] != c) return false;
    ++pos_;
    return true;
  }
  std::string_view TakeDigits() {
    const std::size_t start = pos_;
    while (pos_ < text_.size() && IsDigit(text_[pos_])) ++pos_;
    return text_.substr(start, pos_ - start);
  }
  // Exponent digits, each taken only while the value so far is below the limit.
  int TakeExponentDigits() {
    int value = 0;
    while (pos_ < text_.size() && IsDigit(text_[pos_]) && value < kExponentDigitLimit) {
      value = value * 10 + (text_[pos_++] - '0');
    }
    return value;
  }
  bool AtEnd() const { return pos_ == text_.size(); }

 private:
  std::string_view text_;
  std::size_t pos_ = 0;
};

std::optional<NumberParts> ScanNumber(std::string_view text, char decimal_separator) {
  NumberScanner scanner(text);
  NumberParts parts;
  scanner.SkipBlanks();
  parts.negative = scanner.Take('-');
  if (!parts.negative) scanner.Take('+');
  parts.integer_digits = scanner.TakeDigits();
  const bool has_separator = scanner.Take(decimal_separator);
  if (has_separator) parts.fraction_digits = scanner.TakeDigits();
  if (parts.integer_digits.empty() && !has_separator) return std::nullopt;
  if (scanner.Take('E') || scanner.Take('e')) {
    const bool negative_exponent = scanner.Take('-');
    if (!negative_exponent) scanner.Take('+');
    parts.exponent = scanner.TakeExponentDigits();
    if (negative_exponent) parts.exponent = -parts.exponent;
  }
  scanner.SkipBlanks();
  if (!scanner.AtEnd()) return std::nullopt;
  return parts;
}

locale_t CNumericLocale() {
  static const locale_t locale = newlocale(LC_NUMERIC_MASK, "C", nullptr);
  return locale;
}

// The correctly rounded extended value of the number.
long double ExtendedValue(const NumberParts& parts) {
  std::string text;
  text.reserve(parts.integer_digits.size() + parts.fraction_digits.size() + 16);
  if (parts.negative) text += '-';
  text += parts.integer_digits.empty() ? std::string_view("0") : parts.integer_digits;
  text += '.';
  text += parts.fraction_digits;
  text += 'e';
  text += std::to_string(parts.exponent);
  return strtold_l(text.c_str(), nullptr, CNumericLocale());
}

// The text as an error message quotes it: whole, or its two ends around
// "..." when it is too long to read in a message box.
std::string QuotedText(std::string_view text) {
  if (text.size() <= 2 * kQuotedEnds) return std::string(text);
  return std::string(text.substr(0, kQuotedEnds)) + "..." +
         std::string(text.substr(text.size() - kQuotedEnds));
}

}  // namespace

double TextToFloat(std::string_view text, char decimal_separator) {
  text = text.substr(0, text.find('\0'));
  const std::optional<NumberParts> parts = ScanNumber(text, decimal_separator);
  const long double value = parts ? ExtendedValue(*parts) : 0;
  if (!parts || std::isinf(value)) {
    throw PlotError("'" + QuotedText(text) + "' is not a valid floating point value");
  }
  return StoreAsDouble(value);
}

}  // namespace plt
