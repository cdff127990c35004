// A command's two-letter name: the letters it is made of, and the name,
// upper-cased, as one number to switch on.
#pragma once

#include <cstdint>

namespace plt::hpgl {

using Mnemonic = std::uint16_t;

// Whether `byte` is an ASCII letter, 'A' to 'Z' or 'a' to 'z'.
constexpr bool IsLetter(char byte) { return static_cast<unsigned char>((byte | 0x20) - 'a') < 26; }

constexpr char UpperLetter(char letter) { return letter >= 'a' && letter <= 'z' ? letter - ('a' - 'A') : letter; }

constexpr Mnemonic MnemonicOf(char first, char second) {
  return static_cast<Mnemonic>(UpperLetter(first) << 8 | UpperLetter(second));
}

constexpr Mnemonic operator""_mn(const char* name, std::size_t) { return MnemonicOf(name[0], name[1]); }

// How a command's parameters are written, which the tokenizer must know to
// find the command's end.
enum class Syntax : std::uint8_t {
  kNumbers,    // numbers separated by commas or blanks (most commands)
  kPairs,      // such numbers, X and Y by turns (PA, PD, PR, PU)
  kLabel,      // text up to the label terminator (LB, BL, WD)
  kEncoded,    // encoded bytes up to a semicolon (PE)
  kCharacter,  // one character, then numbers (DT, SM)
  kQuoted      // a quoted string, then numbers (CO)
};

}  // namespace plt::hpgl
