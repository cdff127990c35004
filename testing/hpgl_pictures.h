// Small plotter-language files and pixels of their pictures, checked both by
// the redraw and by plt-render. Each file ends with a pen-up move to
// X = 4800, the largest X, and no X is negative, so that X maps to
// 120 + X / 24 and Y to 250 - Y / 24: (2400, 2400) is pixel (220, 150) and
// (3600, 3600) is pixel (270, 100).
#pragma once

#include <vector>

#include "pixels.h"

namespace plt::testing {

struct HpglPicture {
  const char* what;
  const char* file;
  Pixels black;
  Pixels white;
};

inline std::vector<HpglPicture> HpglPictures() {
  return {
      {"a square drawn by one PD with commas",
       "IN;PA;PU2400,2400;PD3600,2400,3600,3600,2400,3600,2400,2400;PU4800,0;",
       {{220, 150}, {245, 150}, {270, 125}, {245, 100}},
       {{245, 125}}},
      // Radius 1200 units is 50 pixels; the chords start at angle 0 and
      // meet at every multiple of the 5 degree default chord angle.
      {"a circle around the pen",
       "IN;PA;PU2400,2400;CI1200;PU4800,0;",
       {{270, 150}, {220, 100}, {170, 150}, {220, 200}},
       {{220, 150}, {240, 130}}},
      {"a solid rectangle",
       "IN;PA;PU2400,2400;FT1;RA3600,3600;PU4800,0;",
       {{245, 125}, {222, 102}, {268, 148}},
       {{275, 125}, {245, 155}, {245, 95}}},
      // SI 0.6 x 0.84 cm is 240 x 336 units: the font unit is 15 units
      // across and 16 up. The L's stem stands 52.5 units right of the pen
      // (font x -6 against its box centre -1.5, plus half the width) from
      // Y 2400 to 2736 (rows 150 to 136); its foot runs to X 2632.5
      // (column 230) along row 150.
      {"a label",
       "IN;PA;PU2400,2400;SI0.6,0.84;LBL\x03;PU4800,0;",
       {{222, 143}, {222, 138}, {226, 150}},
       {{226, 143}, {218, 143}}},
      // A pen leaves a mark however small its stroke: a pen lowered and
      // raised, LT0's point, LT1's dots (12 mm, 20 pixels apart), a
      // rectangle and a wedge within one pixel.
      {"a pen lowered and raised where it stands", "IN;PA;PU2400,2400;PD;PU;PU4800,0;", {{220, 150}}, {{221, 150}}},
      {"a dot at the point of an LT0 line", "IN;PA;LT0;PU2400,2400;PD3600,2400;PU4800,0;", {{270, 150}}, {{245, 150}}},
      {"an LT1 dotted line",
       "IN;PA;LT1,12,1;PU2400,2400;PD3600,2400;PU4800,0;",
       {{220, 150}, {240, 150}, {260, 150}},
       {{230, 150}, {250, 150}}},
      {"a rectangle of 4 units", "IN;PA;PU2400,2400;RA2404,2404;PU4800,0;", {{220, 150}}, {{221, 149}}},
      {"a wedge of radius 3", "IN;PA;PU2400,2400;WG3,0,360;PU4800,0;", {{220, 150}}, {{222, 150}}},
  };
}

}  // namespace plt::testing
