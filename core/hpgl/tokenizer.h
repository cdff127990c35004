// The push tokenizer of the plotter language: takes the file in pieces of
// any size, split anywhere, and tells the interpreter of each command, its
// numbers (or the points they make), its text and its end. It keeps no
// bytes of the file: a number split between pieces is carried in a
// ParameterScan, the X of a point whose Y is still to come as a number, and
// text is handed on in the pieces it came in.
// Control sequences (PCL and device escapes, @PJL lines) are passed over.
// Runs of bytes that mean nothing where they stand (NUL bytes between
// commands, separators, the data of an escape) are passed over in bulk.
//
// The interpreter's calls, made directly so that they inline:
//   Syntax Begin(Mnemonic);   a command starts; how its parameters are written
//   void Number(double);      a numeric parameter, clamped; of a kPairs command, an X left without its Y
//   void Points(std::span<PlotPoint>);  the points of a kPairs command that came in a row, each two
//                             numeric parameters, X and Y; the interpreter may change them
//   void Character(char);     the character parameter of a kCharacter command
//   void Text(std::string_view);  a piece of label or encoded text
//   void End();               the command ends (terminator, next command, escape or end of file)
//   char LabelTerminator() const;
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <optional>
#include <span>
#include <string_view>

#include "byte_set.h"
#include "escape_sequence.h"
#include "interpreter.h"
#include "mnemonic.h"
#include "move_sink.h"
#include "parameter_scan.h"
#include "quick_number.h"

namespace plt::hpgl {

inline constexpr char kEscape = 0x1B;

class Tokenizer {
 public:
  explicit Tokenizer(Interpreter& interpreter) : interpreter_(interpreter) {}

  void Feed(std::span<const char> bytes) {
    const char* at = bytes.data();
    const char* const end = at + bytes.size();
    while (at != end) at = TakesNumbers() ? ScanNumbers(at, end) : TakeOther(at, end);
  }

  // Ends the command in progress at the end of the file.
  void Finish() { EndCommand(); }

 private:
  enum class Mode : std::uint8_t {
    kBetween,       // no command open: a letter starts one
    kSecondLetter,  // the first letter of a mnemonic read
    kNumbers,       // a command's numbers
    kPairs,         // a command's numbers, X and Y by turns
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
  // The separators that the quick ways pass after a number (after an X,
  // ScanQuickPairs compares with the two, which is quicker there).
  static constexpr ByteSet kSeparators{{',', ','}, {' ', ' '}};
  // Every byte but the blanks that may come before a quoted string.
  static constexpr ByteSet kNoBlank{{0, ' ' - 1}, {' ' + 1, 0xFF}};

  // The bytes from the start of a pair that ScanQuickPairs may look at: X,
  // its separator, then those of Y.
  static constexpr std::ptrdiff_t kQuickPairBytes = kMaxQuickNumberLength + 1 + kQuickNumberBytes;
  // The most points that ScanQuickPairs hands on at once.
  static constexpr std::size_t kPointRun = 64;

  bool TakesNumbers() const { return mode_ == Mode::kNumbers || mode_ == Mode::kPairs; }

  static bool StartsNumber(char byte) {
    return static_cast<unsigned char>(byte - '0') < 10 || byte == '-' || byte == '+' || byte == '.';
  }

  // The numbers of a command: the quick ways where they apply, else one
  // byte after another.
  const char* ScanNumbers(const char* at, const char* end) {
    while (at != end) {
      if (parameter_.active()) {
        if (parameter_.Add(*at)) {
          ++at;
          continue;
        }
        EndNumber();
      } else {  // the quick ways stop at a byte that they do not take
        at = ScanQuickly(at, end);
        if (at == end) break;
      }
      const char byte = *at;
      if (StartsNumber(byte)) {
        parameter_.Start(byte);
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

  // The quick ways through runs of the commonest numbers (ReadQuickNumber):
  // give what ParameterScan gives, and the byte after the run; `at` when no
  // such number starts there. In a command of pairs, a number taken alone
  // (beside one that is no such number, or before a blank) completes a
  // point or begins one that the next completes.
  const char* ScanQuickly(const char* at, const char* end) {
    while (true) {
      if (mode_ == Mode::kPairs && !pending_x_) at = ScanQuickPairs(at, end);
      const char* const after = ScanQuickNumber(at, end);
      if (after == nullptr) return at;
      at = after;
    }
  }

  // One such number, and the byte after it and its separator; nothing for
  // every other number.
  const char* ScanQuickNumber(const char* at, const char* end) {
    if (end - at < kQuickNumberBytes) return nullptr;
    double value;
    const char* const after = ReadQuickNumber(at, value);
    if (after == nullptr) return nullptr;
    TakeNumber(value);
    return PastSeparator(after);
  }

  // A comma or blank after a number only separates it from the next one.
  static const char* PastSeparator(const char* after) { return after + kSeparators.Holds(*after); }

  // The hot path of a command of pairs: a run of points whose X and Y are
  // such numbers, each followed by a comma or a blank (or Y by what ends
  // the run), handed on up to kPointRun at a time; the byte after the run.
  const char* ScanQuickPairs(const char* at, const char* end) {
    if (end - at < kQuickPairBytes) return at;
    const char* const last_start = end - kQuickPairBytes;
    PlotPoint* const run = points_.data();
    PlotPoint* const run_end = run + kPointRun;
    PlotPoint* point = run;
    while (at <= last_start) {
      const char* const after_x = ReadQuickNumber(at, point->X);
      if (after_x == nullptr || (*after_x != ',' && *after_x != ' ')) break;
      const char* const after_y = ReadQuickNumber(after_x + 1, point->Y);
      if (after_y == nullptr) break;
      at = PastSeparator(after_y);
      if (++point == run_end) {
        interpreter_.Points(points_);
        point = run;
      }
    }
    if (point != run) interpreter_.Points({run, point});
    return at;
  }

  // A number of the command in progress; in a command of pairs, every
  // second one completes a point.
  void TakeNumber(double value) {
    if (mode_ != Mode::kPairs) return interpreter_.Number(value);
    if (!pending_x_) {
      pending_x_ = value;
      return;
    }
    points_[0] = {*pending_x_, value};
    pending_x_.reset();
    interpreter_.Points({points_.data(), 1});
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
        interpreter_.Character(byte);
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
      case Mode::kPairs:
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
    switch (interpreter_.Begin(mnemonic)) {
      case Syntax::kNumbers:
        mode_ = Mode::kNumbers;
        break;
      case Syntax::kPairs:
        mode_ = Mode::kPairs;
        break;
      case Syntax::kLabel:
        mode_ = Mode::kLabel;
        StartText(interpreter_.LabelTerminator());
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
    if (stop != at) interpreter_.Text(std::string_view(at, static_cast<std::size_t>(stop - at)));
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
    if (parameter_.Finish(value)) TakeNumber(value);
  }

  void EndCommand() {
    if (parameter_.active()) EndNumber();
    if (pending_x_) {
      interpreter_.Number(*pending_x_);
      pending_x_.reset();
    }
    if (command_open_) {
      command_open_ = false;
      interpreter_.End();
    }
    mode_ = Mode::kBetween;
  }

  Interpreter& interpreter_;
  Mode mode_ = Mode::kBetween;
  bool command_open_ = false;
  char first_letter_ = 0;
  ParameterScan parameter_;
  std::optional<double> pending_x_;  // of a command of pairs
  std::array<PlotPoint, kPointRun> points_;
  EscapeSequence escape_;
  char text_terminator_ = ';';
  ByteSet text_ends_{{';', ';'}, {kEscape, kEscape}};
};

}  // namespace plt::hpgl
