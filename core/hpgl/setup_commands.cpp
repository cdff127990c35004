// Initialisation and pages (IN, DF, PG), the sheet (PS), scaling (IP, IR,
// SC, RO), the input window (IW), chord tolerance (CT), line types (LT) and
// pens (SP, NP, PC, CR, PW, WU).
#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "interpreter.h"
#include "sheet.h"

namespace plt::hpgl {

// Carries out the commands that set state rather than draw, answering true for each mnemonic
// handled here even when its parameters are rejected, and false for others. The handlers check the
// collected parameters, then change scaling_, pens_, the output window or the line type. Derived
// state has to follow: UpdatePen after a change to the pens, and UpdatePattern after a change to
// P1, P2 or the line type, since a pattern length may be a percentage of the P1-P2 diagonal. IN
// builds on DF: Initialize runs SetDefaults as one of its steps.
bool Interpreter::RunSetup(Mnemonic mnemonic) {
  switch (mnemonic) {
    case "IN"_mn:
      Initialize();
      return true;
    case "DF"_mn:
      SetDefaults();
      return true;
    case "PG"_mn:
    case "FR"_mn:
      output_.EndPage();
      return true;
    case "PS"_mn:
      SetSheet();
      return true;
    case "IP"_mn:
    case "IR"_mn:
      InputP1P2(mnemonic == "IR"_mn);
      return true;
    case "SC"_mn:
      Scale();
      return true;
    case "RO"_mn:
      // RO without a parameter means 0 degrees. An accepted angle moves P1 and P2, so a relative
      // pattern length must be worked out again.
      if (scaling_.Rotate(count() >= 1 ? static_cast<int>(Parameter(0)) : 0)) UpdatePattern();
      return true;
    case "IW"_mn:
      InputWindow();
      return true;
    case "CT"_mn:
      chord_tolerance_ = count() >= 1 && Parameter(0) == 1;
      return true;
    case "LT"_mn:
      SetLineType();
      return true;
    case "SP"_mn:
      SelectPen(count() >= 1 ? Parameter(0) : 0);
      return true;
    case "NP"_mn:
      pens_.SetCount(count() >= 1 ? Parameter(0) : Pens::kDefaultCount);
      // A smaller count can leave pen_ out of range: with pen 5 and NP4, 5 is mapped anew by
      // Select, or becomes pen 0 if Select gives nothing.
      if (pen_ >= pens_.count()) pen_ = pens_.Select(pen_).value_or(0);
      UpdatePen();
      return true;
    case "PC"_mn:
      SetPenColour();
      return true;
    case "CR"_mn:
      SetColourRange();
      return true;
    case "PW"_mn:
      SetPenWidth();
      return true;
    case "WU"_mn:
      SetWidthUnit();
      return true;
  }
  return false;
}

// SP and PE's pen flag; SP; and SP0 select no pen: moves draw nothing.
void Interpreter::SelectPen(double number) {
  const std::optional<int> pen = pens_.Select(number);
  if (!pen) return;
  pen_ = *pen;
  pattern_.Restart();
  UpdatePen();
}

void Interpreter::SetPenColour() {
  if (count() == 0) {
    pens_.ResetColours();
  } else if (count() < 4) {
    // One to three parameters reset a single pen; an incomplete colour is not an error.
    pens_.ResetColour(Parameter(0));
  } else {
    pens_.SetColour(Parameter(0), Parameter(1), Parameter(2), Parameter(3));
  }
  UpdatePen();
}

void Interpreter::SetColourRange() {
  if (count() == 0) {
    pens_.ResetRange();
  } else if (count() >= 6) {
    pens_.SetRange({Parameter(0), Parameter(1), Parameter(2), Parameter(3), Parameter(4), Parameter(5)});
  }
}

void Interpreter::SetPenWidth() {
  if (count() == 0) {
    pens_.ResetWidths(DefaultPenWidth());
  } else {
    const double width = Parameter(0);
    // A percentage is turned into units here, so a later IP does not rescale the pen. With a
    // diagonal of 10000 units, PW0.5 gives 50 units under WU1 and 20 under WU0.
    pens_.SetWidth(width_relative_ ? width / 100 * scaling_.P1P2Diagonal() : width * kUnitsPerMillimetre, Optional(1));
  }
  UpdatePen();
}

// WU0: millimetres; WU1: percent of the P1-P2 diagonal. Every pen goes back to
// the default width.
void Interpreter::SetWidthUnit() {
  const int unit = count() >= 1 ? static_cast<int>(Parameter(0)) : 0;
  if (unit != 0 && unit != 1) return;
  // Must be set before DefaultPenWidth, which reads it.
  width_relative_ = unit == 1;
  pens_.ResetWidths(DefaultPenWidth());
  UpdatePen();
}

// 0.35 mm, or 0.1 percent of the P1-P2 diagonal.
double Interpreter::DefaultPenWidth() const {
  return width_relative_ ? 0.001 * scaling_.P1P2Diagonal() : PenStyle::kDefaultWidth;
}

void Interpreter::Initialize() {
  // Comes before SetDefaults, whose UpdatePattern measures the diagonal between P1 and P2. The
  // sheet and sheet_set_ survive IN.
  scaling_.Reset();
  pens_.Reset();
  width_relative_ = false;
  UpdatePen();
  SetDefaults();
  ClearPolygon();
  pen_down_ = false;
  position_ = {0, 0};
  carriage_return_stale_ = true;
}

// Leaves P1, P2, the rotation, the pens and the position as they are; only IN resets those.
void Interpreter::SetDefaults() {
  scaling_.UserScaleOff();
  output_.SetWindow(SheetWindow());
  relative_ = false;
  polygon_mode_ = false;
  chord_tolerance_ = false;
  // The remembered type is cleared too, so LT99 cannot bring back a pattern from before the reset.
  line_type_ = previous_line_type_ = LineType{};
  UpdatePattern();
  fill_ = FillType{};
  labels_ = LabelSettings{};
}

void Interpreter::InputP1P2(bool relative) {
  const PlotPoint frame = scaling_.FrameSize();
  // IR gives percentages of the rotated frame: 25,50 on a frame of 10000 x 8000 becomes 2500,4000.
  const auto place = [&](PlotPoint p) { return relative ? PlotPoint{p.X / 100 * frame.X, p.Y / 100 * frame.Y} : p; };
  if (count() == 0) {
    scaling_.DefaultP1P2();
  } else if (count() == 2 || count() == 3) {
    // A third parameter is half a point and is ignored; a lone parameter changes nothing at all.
    scaling_.SetP1(place(Pair(0)));
  } else if (count() >= 4) {
    scaling_.SetP1P2(place(Pair(0)), place(Pair(2)));
  } else {
    return;
  }
  UpdatePattern();
}

void Interpreter::Scale() {
  if (count() == 0) return scaling_.UserScaleOff();
  // One to three parameters leave the current scale in force.
  if (count() < 4) return;
  UserScale scale{UserScale::Kind::kAnisotropic, Parameter(0), Parameter(1), Parameter(2), Parameter(3)};
  const int kind = count() >= 5 ? static_cast<int>(Parameter(4)) : 0;
  if (kind == 1) {
    scale.kind = UserScale::Kind::kIsotropic;
    // The percentages count only as a pair; otherwise both stay at 50, which centres the drawing.
    if (count() >= 7) {
      scale.left = Parameter(5);
      scale.bottom = Parameter(6);
    }
  } else if (kind == 2) {
    scale.kind = UserScale::Kind::kPointFactor;
  } else if (kind != 0) {
    return;
  }
  scaling_.SetUserScale(scale);
}

// The length along X and the width along Y; a width left out stays.
void Interpreter::SetSheet() {
  if (count() == 0) return;
  const PlotPoint size{Parameter(0), count() >= 2 ? Parameter(1) : scaling_.sheet().Y};
  if (!(size.X > 0 && size.Y > 0)) return;
  scaling_.SetSheet(size);
  // Set before SheetWindow is called, which gives no window until a sheet is set. The new window
  // replaces one made by IW.
  sheet_set_ = true;
  output_.SetWindow(SheetWindow());
  UpdatePattern();
}

// Nothing is clipped by a sheet the file did not set: drawings made for
// larger sheets stay whole.
std::optional<Window> Interpreter::SheetWindow() const {
  if (!sheet_set_) return std::nullopt;
  return Window{{0, 0}, scaling_.sheet()};
}

// A window reaches no further than the sheet.
void Interpreter::InputWindow() {
  if (count() == 0) return output_.SetWindow(SheetWindow());
  if (count() < 4) return;
  const PlotPoint a = ToPage(Pair(0));
  const PlotPoint b = ToPage(Pair(2));
  // Rotation or a reversed scale can swap the corners on the page, so low and high are sorted
  // after the conversion.
  Window window{{std::min(a.X, b.X), std::min(a.Y, b.Y)}, {std::max(a.X, b.X), std::max(a.Y, b.Y)}};
  if (const std::optional<Window> sheet = SheetWindow()) {
    window.low = {std::clamp(window.low.X, sheet->low.X, sheet->high.X),
                  std::clamp(window.low.Y, sheet->low.Y, sheet->high.Y)};
    // Clamping from window.low keeps high from falling below low. On a sheet 10000 wide, a window
    // from 12000 to 15000 shrinks to zero width at 10000.
    window.high = {std::clamp(window.high.X, window.low.X, sheet->high.X),
                   std::clamp(window.high.Y, window.low.Y, sheet->high.Y)};
  }
  output_.SetWindow(window);
}

void Interpreter::SetLineType() {
  if (count() == 0) {
    // A second LT without parameters finds no type and so keeps the remembered one for LT99. Only
    // the type is cleared; length and mode carry over to the next LT.
    if (line_type_.type) previous_line_type_ = line_type_;
    line_type_.type.reset();
  } else if (Parameter(0) == 99) {
    if (!line_type_.type) line_type_ = previous_line_type_;
  } else {
    const int type = static_cast<int>(Parameter(0));
    if (std::abs(type) > 8) return;
    // Works on a copy, so that a bad length or mode rejects the whole command and the old line
    // type stays. Values left out are inherited: LT3 after LT2,6 keeps length 6.
    LineType chosen = line_type_;
    chosen.type = type;
    if (const auto length = Optional(1)) {
      if (*length <= 0) return;
      chosen.length = *length;
    }
    if (const auto mode = Optional(2)) {
      if (*mode != 0 && *mode != 1) return;
      chosen.absolute = *mode == 1;
    }
    line_type_ = chosen;
  }
  UpdatePattern();
}

void Interpreter::UpdatePattern() {
  if (!line_type_.type) return pattern_.SetSolid();
  // The length in units: 5 in absolute mode is 5 mm, or 200 units; 4 in relative mode with a
  // diagonal of 10000 is 400.
  const double length =
      line_type_.absolute ? line_type_.length * kUnitsPerMillimetre : line_type_.length / 100 * scaling_.P1P2Diagonal();
  pattern_.Select(*line_type_.type, length);
}

}  // namespace plt::hpgl
