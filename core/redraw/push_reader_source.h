// A move source for a reader that is pushed the bytes of a file: the file's
// raw bytes go to the reader block by block, in file order, and the reader
// hands what it finds to the pass's MoveSink as it goes.
#pragma once

#include <concepts>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>

#include "move_sink.h"
#include "move_source.h"
#include "text_file.h"

namespace plt {

// Calls `take` with the bytes of `file` in blocks of at most `block_size`,
// from the first byte to the last, each block once.
void FeedBlocks(const TextFile& file, std::size_t block_size, const std::function<void(std::span<const char>)>& take);

// A reader of one pass: made for the pass's sink, the file's size and the
// page to hand on (1 for the first), fed every byte of the file in order, in
// blocks of any size, then told that the file has ended; then asked whether
// it drew any of the moves it generates simplified, past the budget the
// file's size gave it, and how many pages the file draws (MoveSource).
template <typename Reader>
concept PushReader = std::constructible_from<Reader, MoveSink&, std::uint64_t, int> &&
    std::same_as<decltype(Reader::kLeavesDots), const bool> && requires(Reader reader, std::span<const char> bytes) {
  reader.Feed(bytes);
  reader.Finish();
  { reader.ExceededBudget() } -> std::same_as<std::optional<std::uint64_t>>;
  { reader.pages() } -> std::same_as<int>;
};

template <PushReader Reader>
class PushReaderSource final : public MoveSource {
 public:
  // Reads the bytes of `file`, opened for the pass, and hands on what page
  // `page` draws.
  explicit PushReaderSource(const TextFile& file, int page = 1, std::size_t block_size = TextFile::kBlockSize)
      : file_(file), page_(page), block_size_(block_size) {}

  bool LeavesDots() const override { return Reader::kLeavesDots; }

  void ReadMoves(MoveSink& sink) override {
    Reader reader(sink, file_.Size(), page_);
    FeedBlocks(file_, block_size_, [&reader](std::span<const char> bytes) { reader.Feed(bytes); });
    reader.Finish();
    exceeded_budget_ = reader.ExceededBudget();
    pages_ = reader.pages();
  }

  std::optional<std::uint64_t> ExceededBudget() const override { return exceeded_budget_; }
  int Pages() const override { return pages_; }

 private:
  const TextFile& file_;
  int page_;
  std::size_t block_size_;
  std::optional<std::uint64_t> exceeded_budget_;
  int pages_ = 1;
};

}  // namespace plt
