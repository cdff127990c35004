// The reader of the plotter language (HP-GL and HP-GL/2): a push parser
// that takes a file in pieces of any size, split anywhere, and hands the
// moves a plotter would make to a MoveSink in plotter units of the sheet
// (sheet.h): pen-up and pen-down moves, arcs, circles, outlines, hatching,
// dashes and labels as moves, solid fills as filled areas, of one page; it
// counts the pages that draw something. Its memory is bounded whatever the
// input, and so are the moves it makes beyond those the file writes (arcs,
// hatching, dashes, labels, fills): a budget in proportion to the file's
// size, past which it draws them simplified (file_limits.h). A bad
// parameter or an unknown command is passed over, and nothing it reads
// makes it throw.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>

#include "move_sink.h"

namespace plt {

class HpglReader {
 public:
  // A pen that goes down leaves a dot, however short its stroke.
  static constexpr bool kLeavesDots = true;

  // Hands `sink` what page `page` draws, 1 for the first, of a file of
  // `file_size` bytes, which sets the budget of generated moves.
  HpglReader(MoveSink& sink, std::uint64_t file_size, int page = 1);
  ~HpglReader();
  HpglReader(const HpglReader&) = delete;
  HpglReader& operator=(const HpglReader&) = delete;

  // The next piece of the file.
  void Feed(std::span<const char> bytes);
  // The end of the file: ends the command in progress (an unterminated
  // label is drawn).
  void Finish();

  // The pages that draw something, read so far: after Finish, the file's.
  int pages() const;

  // The budget of generated moves (file_limits.h) when the file asked for
  // more, so that some of them were drawn simplified; nothing while every
  // shape was drawn as the file asks.
  std::optional<std::uint64_t> ExceededBudget() const;

 private:
  struct State;
  std::unique_ptr<State> state_;
};

}  // namespace plt
