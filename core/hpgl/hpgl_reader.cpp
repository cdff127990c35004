#include "hpgl_reader.h"

#include "interpreter.h"
#include "tokenizer.h"

namespace plt {

struct HpglReader::State {
  explicit State(MoveSink& sink) : interpreter(sink), tokenizer(interpreter) {}
  hpgl::Interpreter interpreter;
  hpgl::Tokenizer<hpgl::Interpreter> tokenizer;
};

HpglReader::HpglReader(MoveSink& sink) : state_(std::make_unique<State>(sink)) {}

HpglReader::~HpglReader() = default;

void HpglReader::Feed(std::span<const char> bytes) {
  if (!state_->interpreter.finished()) state_->tokenizer.Feed(bytes);
}

void HpglReader::Finish() {
  if (!state_->interpreter.finished()) state_->tokenizer.Finish();
}

}  // namespace plt
