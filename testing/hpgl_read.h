// Reading a file of the plotter language for the reader's tests: what the
// reader hands on, as MoveRecord writes it down, and the budget of
// generated moves it exceeded.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "hpgl_reader.h"
#include "move_record.h"

namespace plt::testing {

struct HpglRead {
  std::string items;
  std::optional<std::uint64_t> exceeded_budget;
};

// `file` fed in pieces of `piece` bytes (the whole file when 0) to a reader
// told that the file holds `size` bytes (its own size when nothing).
inline HpglRead ReadHpgl(std::string_view file, std::size_t piece = 0, std::optional<std::uint64_t> size = {}) {
  MoveRecord record;
  HpglReader reader(record, size.value_or(file.size()));
  if (piece == 0) piece = file.size() + 1;
  for (std::size_t at = 0; at < file.size(); at += piece) reader.Feed(file.substr(at, piece));
  reader.Finish();
  return {record.text(), reader.ExceededBudget()};
}

}  // namespace plt::testing
