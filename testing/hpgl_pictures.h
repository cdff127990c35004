// Small plotter-language files and pixels of their pictures, checked both by
// the redraw and by plt-render. Each file ends with a pen-up move to
// X = 4800, the largest X, and no X is negative, so that X maps to
// 120 + X / 24 and Y to 250 - Y / 24: (2400, 2400) is pixel (220, 150) and
// (3600, 3600) is pixel (270, 100).
#pragma once

#include <vector>

#include "move_sink.h"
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

// Pixels of pictures in colour and of wide pens, labelled with their colour,
// the mapping as above: a line from (2400, 2400) to (3600, 2400) runs along
// row 150 from column 220 to 270.
struct LabelledPixel {
  PixelPoint at;
  Rgb colour;
};

struct HpglColourPicture {
  const char* what;
  const char* file;
  std::vector<LabelledPixel> pixels;
};

inline std::vector<HpglColourPicture> HpglColourPictures() {
  constexpr Rgb kRed{255, 0, 0}, kGreen{0, 255, 0}, kYellow{255, 255, 0}, kBlue{0, 0, 255}, kMagenta{255, 0, 255},
      kCyan{0, 255, 255};
  return {
      {"pen 2 draws red", "IN;SP2;PU2400,2400;PD3600,2400;PU4800,0;", {{{245, 150}, kRed}, {{245, 151}, kWhiteRgb}}},
      // One line in each of pens 3 to 7, 24 units (a row) apart.
      {"the default palette",
       "IN;SP3;PU2400,2400;PD3600,2400;SP4;PU2400,2376;PD3600,2376;SP5;PU2400,2352;PD3600,2352;"
       "SP6;PU2400,2328;PD3600,2328;SP7;PU2400,2304;PD3600,2304;PU4800,0;",
       {{{245, 150}, kGreen}, {{245, 151}, kYellow}, {{245, 152}, kBlue}, {{245, 153}, kMagenta}, {{245, 154}, kCyan}}},
      {"a colour set by PC", "IN;PC1,255,128,0;PU2400,2400;PD3600,2400;PU4800,0;", {{{245, 150}, Rgb{255, 128, 0}}}},
      {"pen 0 draws nothing", "IN;SP0;PU2400,2400;PD3600,2400;PU4800,0;", {{{245, 150}, kWhiteRgb}}},
      {"a solid fill in the pen's colour",
       "IN;SP5;PU2400,2400;RA3600,3600;PU4800,0;",
       {{{245, 125}, kBlue}, {{275, 125}, kWhiteRgb}}},
      {"FT10 shading: 20 percent of red",
       "IN;SP2;FT10,20;PU2400,2400;RA3600,3600;PU4800,0;",
       {{{245, 125}, Rgb{255, 204, 204}}, {{275, 125}, kWhiteRgb}}},
      // 2 mm is 80 units, 3.33 pixels: the band from row 148.3 to 151.7, and
      // round ends 1.67 pixels beyond the ends.
      {"a pen 2 mm wide",
       "IN;PW2;PU2400,2400;PD3600,2400;PU4800,0;",
       {{{245, 149}, kBlackRgb},
        {{245, 150}, kBlackRgb},
        {{245, 151}, kBlackRgb},
        {{245, 147}, kWhiteRgb},
        {{245, 153}, kWhiteRgb},
        {{219, 150}, kBlackRgb},
        {{218, 150}, kWhiteRgb},
        {{271, 150}, kBlackRgb},
        {{272, 150}, kWhiteRgb},
        {{219, 149}, kBlackRgb},
        {{218, 149}, kWhiteRgb}}},
      {"a pen 0.35 mm wide draws one pixel",
       "IN;PU2400,2400;PD3600,2400;PU4800,0;",
       {{{245, 150}, kBlackRgb}, {{245, 149}, kWhiteRgb}, {{245, 151}, kWhiteRgb}}},
      // A disc of radius 1.67 pixels: (1, 1) from its centre lies inside, (2, 0) outside.
      {"a dot of a wide pen",
       "IN;SP2;PW2;PU2400,2400;PD;PU;PU4800,0;",
       {{{220, 150}, kRed},
        {{219, 150}, kRed},
        {{221, 151}, kRed},
        {{220, 149}, kRed},
        {{222, 150}, kWhiteRgb},
        {{221, 152}, kWhiteRgb}}},
  };
}

}  // namespace plt::testing
