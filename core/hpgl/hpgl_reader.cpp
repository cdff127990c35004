/*
 * Bytes go in through the tokenizer, which is built on the interpreter, and the page count and
 * budget are read back from the interpreter.
 */
#include "hpgl_reader.h"

#include "interpreter.h"
#include "tokenizer.h"

namespace plt {

struct HpglReader::State {
  State(MoveSink& sink, std::uint64_t file_size, int page)
      : interpreter(sink, file_size, page), tokenizer(interpreter) {}
  // Must stay declared before the tokenizer, whose constructor takes it: members are built in
  // declaration order.
  hpgl::Interpreter interpreter;
  hpgl::Tokenizer tokenizer;
};

HpglReader::HpglReader(MoveSink& sink, std::uint64_t file_size, int page)
    : state_(std::make_unique<State>(sink, file_size, page)) {}

// Defaulted here because unique_ptr can delete State only where it is complete.
HpglReader::~HpglReader() = default;

void HpglReader::Feed(std::span<const char> bytes) { state_->tokenizer.Feed(bytes); }

void HpglReader::Finish() { state_->tokenizer.Finish(); }

int HpglReader::pages() const { return state_->interpreter.pages(); }

std::optional<std::uint64_t> HpglReader::ExceededBudget() const { return state_->interpreter.ExceededBudget(); }

}  // namespace plt
