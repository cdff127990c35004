// A move line too long to hold, read as it streams by: the text layer's
// digest for move lines.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "line_filter.h"
#include "number_text_digest.h"

namespace plt {

// Splits the line as ParseMoveByRule does, into the command letters, the X
// text up to the first blank and the Y text after it, the last byte dropped
// unless it is a digit, and digests each text. The short line is the
// letters, the short X text, a blank, the short Y text and a terminator:
// ParseMoveByRule gives it the command or the error of the whole line.
class MoveLineDigest final : public LongLineDigest {
 public:
  void Add(std::string_view bytes) override;
  void Finish(std::string& line) override;

 private:
  // Bytes of the line that are known not to be its last.
  void Take(std::string_view bytes);

  std::string letters_;
  std::optional<char> last_;  // the last byte so far, which may be the terminator
  bool after_blank_ = false;
  NumberTextDigest x_;
  NumberTextDigest y_;
};

std::unique_ptr<LongLineDigest> MakeMoveLineDigest();

}  // namespace plt
