// The reader of the plotter language (HP-GL and HP-GL/2): a push parser
// that takes a file in pieces of any size, split anywhere, and hands the
// moves a plotter would make to a MoveSink in plotter units of the sheet
// (sheet.h): pen-up and pen-down moves, arcs, circles, outlines, hatching,
// dashes and labels as moves, solid fills as filled areas. Only the first
// page is read. Its memory is bounded whatever the input; a bad parameter or
// an unknown command is passed over, and nothing it reads makes it throw.
#pragma once

#include <memory>
#include <span>

#include "move_sink.h"

namespace plt {

class HpglReader {
 public:
  explicit HpglReader(MoveSink& sink);
  ~HpglReader();
  HpglReader(const HpglReader&) = delete;
  HpglReader& operator=(const HpglReader&) = delete;

  // The next piece of the file.
  void Feed(std::span<const char> bytes);
  // The end of the file: ends the command in progress (an unterminated
  // label is drawn).
  void Finish();

 private:
  struct State;
  std::unique_ptr<State> state_;
};

}  // namespace plt
