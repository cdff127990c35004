// The state of the label commands and its conversion into the style the
// stroke font takes: sizes absolute (SI, in centimetres) or relative to
// P1-P2 (SR, in percent), direction absolute (DI) or relative to P1-P2 (DR),
// slant (SL), origin (LO), extra space (ES), transparent data (TD), the
// terminator (DT), symbol mode (SM), the text path (DV) and the character
// sets (CS, CA, SD, AD; SS, SA).
#pragma once

#include <optional>

#include "label_layout.h"
#include "scaling.h"

namespace plt::hpgl {

struct LabelSettings {
  // The default size: 0.19 cm wide, 0.27 cm high.
  static constexpr double kDefaultWidth = 0.19, kDefaultHeight = 0.27;

  bool relative_size = false;
  double width = kDefaultWidth, height = kDefaultHeight;  // cm, or percent of P2 - P1
  bool relative_direction = false;
  double run = 1, rise = 0;  // DI, or percent of P2 - P1 for DR
  double slant = 0;
  int origin = 1;
  double extra_space = 0, extra_line = 0;
  bool transparent = false;
  char terminator = 0x03;  // ETX
  bool print_terminator = false;
  std::optional<char> symbol;
  int path = 0;
  bool reverse_line_feed = false;
  // Both ASCII until a file names a set: HP-GL's set 0 (HP-GL/2's default
  // font is Roman-8, but a file written in another set would then show the
  // wrong letters rather than none).
  CharacterSet standard_set = CharacterSet::kAscii, alternate_set = CharacterSet::kAscii;
  bool alternate = false;  // the alternate set is in use (SA, or SO in a label)

  // The style in page units under `scaling`: sizes and direction in the
  // rotated frame, turned onto the sheet.
  LabelStyle Style(const Scaling& scaling) const;
};

// The character set that CS and CA name by number: HP-GL's numbered sets
// (7: the Roman-8 extensions) and HP-GL/2's symbol sets as SymbolSet reads
// them; every other set is taken as ASCII.
CharacterSet NumberedCharacterSet(int number);
// The character set of a symbol set value (SD and AD, kind 1): 14 (0N) is
// ISO 8859-1, 277 (8U) Roman-8; every other set is taken as ASCII.
CharacterSet SymbolSet(int value);

}  // namespace plt::hpgl
