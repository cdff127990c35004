// The plotter language as a move source: the file's raw bytes go to the
// reader (hpgl_reader.h) block by block, in file order, and the reader hands
// what it finds to the pass's MoveSink as it goes.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>

#include "byte_source.h"
#include "move_sink.h"
#include "move_source.h"

namespace plt {

// Calls `take` with the bytes of `bytes` in blocks of at most `block_size`,
// from the first byte to the last, each block once.
void FeedBlocks(const ByteSource& bytes, std::size_t block_size,
                const std::function<void(std::span<const char>)>& take);

class HpglSource final : public MoveSource {
 public:
  // Reads `bytes`, opened for the pass, and hands on what page `page`
  // draws.
  HpglSource(const ByteSource& bytes, int page) : bytes_(bytes), page_(page) {}

  bool LeavesDots() const override;

  void ReadMoves(MoveSink& sink) override;

  std::optional<std::uint64_t> ExceededBudget() const override { return exceeded_budget_; }
  int Pages() const override { return pages_; }

 private:
  const ByteSource& bytes_;
  int page_;
  std::optional<std::uint64_t> exceeded_budget_;
  int pages_ = 1;
};

}  // namespace plt
