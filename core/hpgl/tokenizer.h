// The push tokenizer of the plotter language: takes the file in pieces of
// any size, split anywhere, and tells a handler of each command, its numbers,
// its text and its end. It holds no buffer: a number split between pieces
// is carried in a ParameterScan, text is handed on in the pieces it came in.
// Control sequences (PCL and device escapes, @PJL lines) are passed over.
// Runs of bytes that mean nothing where they stand (NUL bytes between
// commands, separators, the data of an escape) are passed over in bulk.
//
// The handler provides:
//   Syntax Begin(Mnemonic);   a command starts; how its parameters are written
//   void Number(double);      a numeric parameter, clamped
//   void Character(char);     the character parameter of a kCharacter command
//   void Text(std::string_view);  a piece of label or encoded text
//   void End();               the command ends (terminator, next command, escape or end of file)
//   char LabelTerminator() const;
#pragma once

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstring>
#include <span>
#include <string_view>

#include "byte_set.h"
#include "digit_words.h"
#include "escape_sequence.h"
#include "mnemonic.h"
#include "parameter_scan.h"

namespace plt::hpgl {

inline constexpr char kEscape = 0x1B;

template <typename Handler>
class Tokenizer {
 public:
  explicit Tokenizer(Handler& handler) : handler_(handler) {}

  void Feed(std::span<const char> bytes) {
    const char* at = bytes.data();
    const char* const end = at + bytes.size();
    while (at != end) at = mode_ == Mode::kNumbers ? ScanNumbers(at, end) : TakeOther(at, end);
  }

  // Ends the command in progress at the end of the file.
  void Finish() { EndCommand(); }

 private:
  enum class Mode : std::uint8_t {
    kBetween,       // no command open: a letter starts one
    kSecondLetter,  // the first letter of a mnemonic read
    kNumbers,       // a command's numbers
    kLabel,         // label text up to the terminator
    kEncoded,       // encoded data up to a semicolon
    kCharacter,     // the character parameter
    kQuoteOpen,     // blanks before a quoted string
    kQuoted,        // a quoted string
    kEscape,        // a control sequence
    kRestOfLine     // an @PJL line
  };

  // The bytes that start a command or a control sequence: letters, ESC and
  // '@'; every other byte between commands is passed over.
  static constexpr ByteSet kCommandStarts{{'@', 'Z'}, {'a', 'z'}, {kEscape, kEscape}};
  // The bytes that mean something among a command's numbers: those of a
  // number, its terminator and the start of the next command; every other
  // byte separates numbers.
  static constexpr ByteSet kNumberBytes{{'0', '9'}, {'+', '+'}, {'-', '.'},  // a number
                                        {';', ';'},                          // the terminator
                                        {'@', 'Z'}, {'a', 'z'}, {kEscape, kEscape}};
  // Every byte but the blanks that may come before a quoted string.
  static constexpr ByteSet kNoBlank{{0, ' ' - 1}, {' ' + 1, 0xFF}};

  static bool StartsNumber(char byte) {
    return static_cast<unsigned char>(byte - '0') < 10 || byte == '-' || byte == '+' || byte == '.';
  }

  // The hot path: the numbers of a command, one byte after another.
  const char* ScanNumbers(const char* at, const char* end) {
    while (at != end) {
      const char byte = *at;
      if (number_.active()) {
        if (number_.Add(byte)) {
          ++at;
          continue;
        }
        EndNumber();
      } else if (const char* after = ScanWholeIntegers(at, end); after != at) {
        at = after;
        continue;
      }
      if (StartsNumber(byte)) {
        number_.Start(byte);
      } else if (byte == ';') {
        EndCommand();
        return FindByte<2>(at + 1, end, kCommandStarts);  // such as the line end after the command
      } else if (IsLetter(byte) || byte == kEscape || byte == '@') {
        EndCommand();
        return at;  // the next command or sequence starts here
      } else {      // commas, blanks, line ends and other bytes separate numbers
        at = FindByte<2>(at + 1, end, kNumberBytes);
        continue;
      }
      ++at;
    }
    return at;
  }

  // The quick way through a run of the commonest numbers, each an integer of
  // up to seven digits: gives what ParameterScan gives, and the byte after the
  // run; `at` when no such number starts there.
  const char* ScanWholeIntegers(const char* at, const char* end) {
    while (const char* after = ScanWholeInteger(at, end)) at = after;
    return at;
  }

  // One such number that ends within this piece, and the byte after it;
  // nothing for every other number, which ParameterScan takes, and for a byte
  // that starts no number. The digits are read eight bytes at a time, where
  // the piece holds nine bytes from the number's start; up to four of them
  // are added up in 32 bits.
  const char* ScanWholeInteger(const char* at, const char* end) {
    if (end - at < 9) return nullptr;
    const bool negative = *at == '-';
    const char* const digits = at + (negative || *at == '+');
    std::uint64_t word;
    std::memcpy(&word, digits, sizeof word);
    if constexpr (std::endian::native == std::endian::big) word = __builtin_bswap64(word);
    // The top bit of each byte that is no digit: a byte below '0' wraps
    // round, one above '9' reaches 0x80 with 0x76 added. A borrow or carry
    // only reaches bytes after the first non-digit.
    const std::uint64_t offset = word - 0x30 * kEachByte;
    const std::uint64_t non_digits = ((offset + 0x76 * kEachByte) | offset) & 0x80 * kEachByte;
    const auto length = static_cast<unsigned>(std::countr_zero(non_digits)) / 8;
    if (length == 0 || length == 8 || digits[length] == '.') return nullptr;
    const auto magnitude =
        static_cast<double>(length <= 4 ? FourDigitsValue(static_cast<std::uint32_t>(word << (8 * (4 - length))))
                                        : EightDigitsValue(word << (8 * (8 - length))));
    handler_.Number(negative ? -magnitude : magnitude);
    // A comma or blank after it only separates it from the next number.
    return digits + length + (digits[length] == ',' || digits[length] == ' ');
  }

  const char* TakeOther(const char* at, const char* end) {
    const char byte = *at;
    switch (mode_) {
      case Mode::kBetween:
        if (IsLetter(byte)) {
          if (end - at >= 2 && IsLetter(at[1])) {  // the whole mnemonic in this piece
            Begin(MnemonicOf(byte, at[1]));
            return at + 2;
          }
          first_letter_ = byte;
          mode_ = Mode::kSecondLetter;
        } else if (byte == kEscape || byte == '@') {
          StartControl(byte);
        } else {
          return FindByte<2>(at + 1, end, kCommandStarts);
        }
        return at + 1;
      case Mode::kSecondLetter:
        if (!IsLetter(byte)) {
          mode_ = Mode::kBetween;  // a lone letter is no command
          return at;
        }
        Begin(MnemonicOf(first_letter_, byte));
        return at + 1;
      case Mode::kLabel:
      case Mode::kEncoded:
        return TakeText(at, end);
      case Mode::kCharacter:
        if (byte == kEscape || byte == ';') {
          mode_ = Mode::kNumbers;
          return at;
        }
        handler_.Character(byte);
        mode_ = Mode::kNumbers;
        return at + 1;
      case Mode::kQuoteOpen:
        if (byte == '"') {
          mode_ = Mode::kQuoted;
        } else if (byte != ' ') {
          mode_ = Mode::kNumbers;
          return at;
        }
        return FindByte(at + 1, end, kNoBlank);
      case Mode::kQuoted:
        return PassUpTo(at, end, '"', Mode::kNumbers);
      case Mode::kEscape:
        return TakeEscape(at, end);
      case Mode::kRestOfLine:
        return PassUpTo(at, end, '\n', Mode::kBetween);
      case Mode::kNumbers:
        break;
    }
    return ScanNumbers(at, end);
  }

  // Between commands: an escape or an @PJL line.
  void StartControl(char byte) {
    if (byte == kEscape) {
      escape_ = EscapeSequence{};
      mode_ = Mode::kEscape;
    } else {
      mode_ = Mode::kRestOfLine;
    }
  }

  // Passes over the bytes up to `last`, which ends the mode: `next` follows.
  const char* PassUpTo(const char* at, const char* end, char last, Mode next) {
    const void* found = std::memchr(at, last, static_cast<std::size_t>(end - at));
    if (found == nullptr) return end;
    mode_ = next;
    return static_cast<const char*>(found) + 1;
  }

  void Begin(Mnemonic mnemonic) {
    command_open_ = true;
    switch (handler_.Begin(mnemonic)) {
      case Syntax::kNumbers:
        mode_ = Mode::kNumbers;
        break;
      case Syntax::kLabel:
        mode_ = Mode::kLabel;
        StartText(handler_.LabelTerminator());
        break;
      case Syntax::kEncoded:
        mode_ = Mode::kEncoded;
        StartText(';');
        break;
      case Syntax::kCharacter:
        mode_ = Mode::kCharacter;
        break;
      case Syntax::kQuoted:
        mode_ = Mode::kQuoteOpen;
        break;
    }
  }

  // A text ends at its terminator or at an escape.
  void StartText(char terminator) {
    const auto byte = static_cast<unsigned char>(terminator);
    text_terminator_ = terminator;
    text_ends_ = ByteSet{{byte, byte}, {kEscape, kEscape}};
  }

  // Text up to its terminator (not part of it) or an escape, which ends the
  // command as well.
  const char* TakeText(const char* at, const char* end) {
    const char* const stop = FindByte(at, end, text_ends_);
    if (stop != at) handler_.Text(std::string_view(at, static_cast<std::size_t>(stop - at)));
    if (stop == end) return stop;
    EndCommand();
    return *stop == text_terminator_ ? stop + 1 : stop;
  }

  const char* TakeEscape(const char* at, const char* end) {
    if (const std::uint64_t data = escape_.DataLeft()) {
      const std::uint64_t passed = std::min<std::uint64_t>(data, static_cast<std::uint64_t>(end - at));
      escape_.PassData(passed);
      if (passed == data) mode_ = Mode::kBetween;
      return at + passed;
    }
    switch (escape_.Take(static_cast<unsigned char>(*at))) {
      case EscapeStep::kGoOn:
        return at + 1;
      case EscapeStep::kDone:
        mode_ = Mode::kBetween;
        return at + 1;
      case EscapeStep::kNotMine:
        break;
    }
    mode_ = Mode::kBetween;
    return at;
  }

  void EndNumber() {
    double value;
    if (number_.Finish(value)) handler_.Number(value);
  }

  void EndCommand() {
    if (number_.active()) EndNumber();
    if (command_open_) {
      command_open_ = false;
      handler_.End();
    }
    mode_ = Mode::kBetween;
  }

  Handler& handler_;
  Mode mode_ = Mode::kBetween;
  bool command_open_ = false;
  char first_letter_ = 0;
  ParameterScan number_;
  EscapeSequence escape_;
  char text_terminator_ = ';';
  ByteSet text_ends_{{';', ';'}, {kEscape, kEscape}};
};

}  // namespace plt::hpgl
