#include "character_sets.h"

#include <gtest/gtest.h>

namespace plt {
namespace {

// Expected characters from the sets' code charts: ISO 8859-1 and HP's
// Roman-8, whose upper half HP-GL's set 7 gives to the codes 0x21..0x7E.
TEST(CharacterSetsTest, GivesTheCharacterEachByteStandsFor) {
  using enum CharacterSet;
  const struct {
    CharacterSet set;
    unsigned char code;
    char32_t expected;
  } cases[] = {
      {kAscii, 'A', U'A'},
      {kAscii, ' ', U' '},
      {kAscii, '~', U'~'},
      {kAscii, 0x7F, 0},
      {kAscii, 0x1F, 0},
      {kAscii, 0xE9, 0},
      {kLatin1, 'z', U'z'},
      {kLatin1, 0xE9, U'é'},
      {kLatin1, 0xA0, U'\u00A0'},
      {kLatin1, 0xBF, U'¿'},
      {kLatin1, 0xFF, U'ÿ'},
      {kLatin1, 0x9F, 0},
      {kLatin1, 0x7F, 0},
      {kRoman8, 'A', U'A'},
      {kRoman8, 0xA1, U'À'},
      {kRoman8, 0xB4, U'Ç'},
      {kRoman8, 0xC5, U'é'},
      {kRoman8, 0xDE, U'ß'},
      {kRoman8, 0xEB, U'Š'},
      {kRoman8, 0xEE, U'Ÿ'},
      {kRoman8, 0xFE, U'±'},
      {kRoman8, 0xFF, 0},
      {kRoman8, 0x85, 0},
      {kRoman8Extensions, 'E', U'é'},  // 0x45 stands for Roman-8's 0xC5
      {kRoman8Extensions, '!', U'À'},
      {kRoman8Extensions, '~', U'±'},
      {kRoman8Extensions, ' ', U' '},
      {kRoman8Extensions, 0xC5, U'é'},  // the same with the top bit set
      {kRoman8Extensions, 0x7F, 0},
      {kRoman8Extensions, 0x0A, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message() << "set " << static_cast<int>(c.set) << ", code " << static_cast<int>(c.code));
    EXPECT_EQ(CharacterOf(c.set, c.code), c.expected);
  }
}

}  // namespace
}  // namespace plt
