/*
 * Drives one command at a time from the tokenizer's calls: Begin clears what the last command left
 * and answers how the parameters are written, then the numbers, character or text arrive, and End
 * closes the command. Pairs, curves, encoded polylines and full label pieces take effect as their
 * data comes in, so End has nothing to run for pairs and curves; other commands wait for End to
 * hand them to Run.
 */
#include "interpreter.h"

namespace plt::hpgl {

Interpreter::Interpreter(MoveSink& sink, std::uint64_t file_size, int shown_page)
    : output_(sink, shown_page), budget_(file_size) {
  Initialize();
}

Syntax Interpreter::Begin(Mnemonic mnemonic) {
  command_ = mnemonic;
  count_ = 0;
  character_.reset();
  streams_pairs_ = false;
  streams_curves_ = false;
  switch (mnemonic) {
    case "PU"_mn:
    case "PD"_mn:
    case "PA"_mn:
    case "PR"_mn:
      // Must come before pen_down_ changes, since RaisePen draws its dot only while the pen still
      // counts as down.
      if (mnemonic == "PU"_mn) RaisePen();
      if (mnemonic == "PU"_mn || mnemonic == "PD"_mn) pen_down_ = mnemonic == "PD"_mn;
      if (mnemonic == "PA"_mn || mnemonic == "PR"_mn) relative_ = mnemonic == "PR"_mn;
      streams_pairs_ = true;
      plain_pairs_ = PlainPairs();
      return Syntax::kPairs;
    case "BZ"_mn:
    case "BR"_mn:
      streams_curves_ = true;
      relative_curves_ = mnemonic == "BR"_mn;
      break;
    case "LB"_mn:
      label_bytes_ = 0;
      return Syntax::kLabel;
    case "BL"_mn:
    case "WD"_mn:
      return Syntax::kLabel;
    case "PE"_mn:
      encoded_ = EncodedPolyline{};
      return Syntax::kEncoded;
    case "DT"_mn:
    case "SM"_mn:
      return Syntax::kCharacter;
    case "CO"_mn:
      return Syntax::kQuoted;
  }
  return Syntax::kNumbers;
}

void Interpreter::Character(char character) { character_ = character; }

void Interpreter::Text(std::string_view text) {
  if (command_ == "PE"_mn) return TakeEncoded(text);
  if (command_ != "LB"_mn) return;
  const std::size_t room = label_bytes_ < kMaxLabelBytes ? kMaxLabelBytes - label_bytes_ : 0;
  text = text.substr(0, room);
  label_bytes_ += text.size();
  while (!text.empty()) {
    // Never zero, because DrawLabelPiece empties label_text_ whenever it is full; a last part
    // shorter than a piece stays there until EndLabel.
    const std::size_t take = std::min(text.size(), kLabelPiece - label_text_.size());
    label_text_.append(text.substr(0, take));
    text.remove_prefix(take);
    if (label_text_.size() == kLabelPiece) DrawLabelPiece();
  }
}

void Interpreter::End() {
  const Mnemonic command = command_;
  command_ = 0;
  if (streams_pairs_ || streams_curves_) {
    streams_pairs_ = streams_curves_ = false;
    // Remembered for RaisePen: "PD;PU;" leaves a dot, a PD with coordinates doesn't set this.
    if (command == "PD"_mn && count_ == 0) lowered_at_ = position_;
    return;
  }
  if (command != 0) Run(command);
}

// A pen lowered and raised where it stood leaves a dot.
void Interpreter::RaisePen() {
  if (pen_down_ && lowered_at_ == position_ && !polygon_mode_) TracePen(position_);
  lowered_at_.reset();
}

void Interpreter::Run(Mnemonic mnemonic) {
  if (RunVector(mnemonic) || RunArea(mnemonic) || RunSetup(mnemonic)) return;
  RunLabel(mnemonic);  // the other commands (device control, pen widths, ...) are passed over
}

}  // namespace plt::hpgl
