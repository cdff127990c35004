// Labels (LB) and their settings (DT, SI, SR, DI, DR, DV, SL, LO, ES, TD, CP,
// SM), drawn with the stroke font, and their character sets: standard and
// alternate (CS and CA by number, SD and AD by symbol set), the one in use
// selected by SS and SA or by SO and SI within a label.
#include <cmath>

#include "interpreter.h"
#include "label_layout.h"

namespace plt::hpgl {

bool Interpreter::RunLabel(Mnemonic mnemonic) {
  switch (mnemonic) {
    case "LB"_mn:
      EndLabel();
      return true;
    case "DT"_mn:
      labels_.terminator = character_.value_or(0x03);
      labels_.print_terminator = character_ && count() >= 1 && Parameter(0) == 0;
      return true;
    case "SM"_mn:
      labels_.symbol = character_;
      return true;
    case "SI"_mn:
    case "SR"_mn:
      labels_.relative_size = mnemonic == "SR"_mn;
      if (count() >= 2) {
        labels_.width = Parameter(0);
        labels_.height = Parameter(1);
      } else if (count() == 0) {
        labels_.width = labels_.relative_size ? 0.75 : LabelSettings::kDefaultWidth;
        labels_.height = labels_.relative_size ? 1.5 : LabelSettings::kDefaultHeight;
      }
      return true;
    case "DI"_mn:
    case "DR"_mn:
      if (count() >= 2 && (Parameter(0) != 0 || Parameter(1) != 0)) {
        labels_.relative_direction = mnemonic == "DR"_mn;
        labels_.run = Parameter(0);
        labels_.rise = Parameter(1);
      } else if (count() == 0) {
        labels_.relative_direction = mnemonic == "DR"_mn;
        labels_.run = 1;
        labels_.rise = 0;
      }
      return true;
    case "SL"_mn:
      labels_.slant = count() >= 1 ? Parameter(0) : 0;
      return true;
    case "LO"_mn: {
      const int origin = count() >= 1 ? static_cast<int>(Parameter(0)) : 1;
      if ((origin >= 1 && origin <= 9) || (origin >= 11 && origin <= 19)) labels_.origin = origin;
      return true;
    }
    case "ES"_mn:
      labels_.extra_space = count() >= 1 ? Parameter(0) : 0;
      labels_.extra_line = count() >= 2 ? Parameter(1) : 0;
      return true;
    case "TD"_mn:
      labels_.transparent = count() >= 1 && Parameter(0) == 1;
      return true;
    case "CP"_mn:
      PlotCharacters();
      return true;
    case "DV"_mn:
      DefineTextPath();
      return true;
    case "CS"_mn:
    case "CA"_mn:
      (mnemonic == "CS"_mn ? labels_.standard_set : labels_.alternate_set) =
          NumberedCharacterSet(count() >= 1 ? static_cast<int>(Parameter(0)) : 0);
      return true;
    case "SD"_mn:
    case "AD"_mn:
      DefineFont(mnemonic == "SD"_mn ? labels_.standard_set : labels_.alternate_set);
      return true;
    case "SS"_mn:
    case "SA"_mn:
      labels_.alternate = mnemonic == "SA"_mn;
      return true;
  }
  return false;
}

void Interpreter::DefineTextPath() {
  const int path = count() >= 1 ? static_cast<int>(Parameter(0)) : 0;
  const int line = count() >= 2 ? static_cast<int>(Parameter(1)) : 0;
  if (path < 0 || path > 3 || line < 0 || line > 1) return;
  labels_.path = path;
  labels_.reverse_line_feed = line == 1;
}

// Of a font's kind and value pairs only the symbol set (kind 1) changes how
// labels are drawn; without pairs the font is the default one.
void Interpreter::DefineFont(CharacterSet& set) {
  constexpr int kSymbolSet = 1;
  if (count() == 0) set = LabelSettings{}.standard_set;
  for (int kind = 0; kind + 1 < count(); kind += 2) {
    if (Parameter(kind) == kSymbolSet) set = SymbolSet(static_cast<int>(Parameter(kind + 1)));
  }
}

void Interpreter::LabelSink::Move(const TPlotCommand& move) {
  const PlotPoint to{move.X, move.Y};
  if (move.PenUp || interpreter_.pen_ == 0) {
    interpreter_.output_.Up(to);
  } else {
    interpreter_.output_.Down(last_, to);
  }
  last_ = to;
}

LabelPen Interpreter::CurrentLabelPen() {
  if (carriage_return_stale_) carriage_return_ = position_;
  return {position_, carriage_return_, labels_.alternate};
}

void Interpreter::TakeLabelPen(const LabelPen& pen) {
  position_ = pen.position;
  carriage_return_ = pen.carriage_return;
  labels_.alternate = pen.alternate;
  carriage_return_stale_ = false;
}

void Interpreter::DrawLabelPiece() {
  if (label_text_.empty()) return;
  const LabelStyle style = BudgetedLabelStyle(
      [this](const LabelStyle& plain) { return MostLabelMoves(label_text_, plain, labels_.alternate); });
  TakeLabelPen(DrawLabel(label_text_, style, CurrentLabelPen(), label_sink_));
  label_text_.clear();
}

void Interpreter::EndLabel() {
  if (labels_.print_terminator && label_bytes_ < kMaxLabelBytes) label_text_.push_back(labels_.terminator);
  DrawLabelPiece();
}

void Interpreter::PlotCharacters() {
  const LabelStyle style = labels_.Style(scaling_);
  if (count() < 2) {
    // No parameters: a carriage return and a line feed.
    TakeLabelPen(DrawLabel("\r\n", style, CurrentLabelPen(), label_sink_));
    return;
  }
  TakeLabelPen(CharacterPlot(Parameter(0), -Parameter(1), style, CurrentLabelPen()));
}

}  // namespace plt::hpgl
