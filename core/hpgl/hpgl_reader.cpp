#include "hpgl_reader.h"

#include "interpreter.h"
#include "tokenizer.h"

namespace plt {

struct HpglReader::State {
  State(MoveSink& sink, int page) : interpreter(sink, page), tokenizer(interpreter) {}
  hpgl::Interpreter interpreter;
  hpgl::Tokenizer<hpgl::Interpreter> tokenizer;
};

HpglReader::HpglReader(MoveSink& sink, int page) : state_(std::make_unique<State>(sink, page)) {}

HpglReader::~HpglReader() = default;

void HpglReader::Feed(std::span<const char> bytes) { state_->tokenizer.Feed(bytes); }

void HpglReader::Finish() { state_->tokenizer.Finish(); }

int HpglReader::pages() const { return state_->interpreter.pages(); }

}  // namespace plt
