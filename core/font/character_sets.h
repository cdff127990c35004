// The character sets that labels are written in: which character each byte
// of a label's text stands for.
#pragma once

namespace plt {

enum class CharacterSet {
  kAscii,             // 0x20..0x7E; no other byte stands for a character
  kLatin1,            // ISO 8859-1: ASCII, and 0xA0..0xFF
  kRoman8,            // Roman-8: ASCII, and its own letters and signs at 0xA0..0xFE
  kRoman8Extensions,  // Roman-8's upper half in seven bits: 0x21..0x7E (or with the top bit set) stand for 0xA1..0xFE
};

// The Unicode character that byte `code` stands for in `set`, or 0 where it
// stands for none.
char32_t CharacterOf(CharacterSet set, unsigned char code);

}  // namespace plt
