/*
 * Turns a label byte into a Unicode character by range checks and, for the two Roman-8 sets, a
 * table lookup, with 0 as the answer for a byte that has no character.
 */
#include "character_sets.h"

namespace plt {
namespace {

constexpr unsigned char kFirstPrintable = 0x20, kLastPrintable = 0x7E;
constexpr unsigned char kUpperHalf = 0xA0;  // where the printable upper half of an 8-bit set starts

// Roman-8's characters at 0xA0..0xFF (0: none).
constexpr char32_t kRoman8UpperHalf[] = {
    0x00A0, U'À', U'Â', U'È', U'Ê', U'Ë', U'Î', U'Ï',  // 0xA0
    U'´',   U'ˋ', U'ˆ', U'¨', U'˜', U'Ù', U'Û', U'₤',  // 0xA8
    U'¯',   U'Ý', U'ý', U'°', U'Ç', U'ç', U'Ñ', U'ñ',  // 0xB0
    U'¡',   U'¿', U'¤', U'£', U'¥', U'§', U'ƒ', U'¢',  // 0xB8
    U'â',   U'ê', U'ô', U'û', U'á', U'é', U'ó', U'ú',  // 0xC0
    U'à',   U'è', U'ò', U'ù', U'ä', U'ë', U'ö', U'ü',  // 0xC8
    U'Å',   U'î', U'Ø', U'Æ', U'å', U'í', U'ø', U'æ',  // 0xD0
    U'Ä',   U'ì', U'Ö', U'Ü', U'É', U'ï', U'ß', U'Ô',  // 0xD8
    U'Á',   U'Ã', U'ã', U'Ð', U'ð', U'Í', U'Ì', U'Ó',  // 0xE0
    U'Ò',   U'Õ', U'õ', U'Š', U'š', U'Ú', U'Ÿ', U'ÿ',  // 0xE8
    U'Þ',   U'þ', U'·', U'µ', U'¶', U'¾', U'—', U'¼',  // 0xF0
    U'½',   U'ª', U'º', U'«', U'■', U'»', U'±', 0,     // 0xF8
};

bool IsAscii(unsigned char code) { return code >= kFirstPrintable && code <= kLastPrintable; }

// The table must keep its 96 entries, one for each code from 0xA0 to 0xFF, as only the lower bound
// is checked: 0xB4 reads entry 20, Ç.
char32_t Roman8(unsigned char code) { return code >= kUpperHalf ? kRoman8UpperHalf[code - kUpperHalf] : 0; }

}  // namespace

char32_t CharacterOf(CharacterSet set, unsigned char code) {
  switch (set) {
    case CharacterSet::kAscii:
      return IsAscii(code) ? code : 0;
    case CharacterSet::kLatin1:
      // Latin-1 codes equal their Unicode values, so no table is needed.
      return IsAscii(code) || code >= kUpperHalf ? code : 0;
    case CharacterSet::kRoman8:
      return IsAscii(code) ? code : Roman8(code);
    case CharacterSet::kRoman8Extensions: {
      // Dropping the top bit makes 0x21 and 0xA1 alike: both look up 0xA1, À.
      const unsigned char seven_bits = code & 0x7F;
      // Must come before the lookup, which would turn 0x20 into 0xA0, the no-break space.
      if (seven_bits == kFirstPrintable) return U' ';
      return IsAscii(seven_bits) ? Roman8(seven_bits | 0x80) : 0;
    }
  }
  // Reached only when `set` holds none of the listed values.
  return 0;
}

}  // namespace plt
