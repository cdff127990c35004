// What a reader of a file's lines wants of them: which lines it reads whole,
// and how a line it reads that is too long to hold is cut down while it
// streams by.
#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace plt {

// Reads a line too long to hold, piece by piece, and gives a short line
// that its reader takes exactly as it would take the whole line. Memory does
// not grow with the line.
class LongLineDigest {
 public:
  virtual ~LongLineDigest() = default;
  // The next bytes of the line; the first piece begins with the line.
  virtual void Add(std::string_view bytes) = 0;
  // Writes the short line to `line` and starts afresh for another line.
  virtual void Finish(std::string& line) = 0;
};

struct LineFilter {
  // From a line's first two characters: whether the reader wants the whole
  // line. Null for every line.
  bool (*wants)(std::string_view head) = nullptr;
  // Makes the digest of the long lines wanted; null to hold them whole.
  std::unique_ptr<LongLineDigest> (*make_digest)() = nullptr;

  bool operator()(std::string_view head) const { return wants(head); }
};

}  // namespace plt
