/*
 * Splits a line that arrives in pieces into letters, X text and Y text, holding back the newest
 * byte, because only Finish knows it was the last.
 */
#include "move_line_digest.h"

#include <algorithm>

#include "number_scan.h"

namespace plt {

void MoveLineDigest::Add(std::string_view bytes) {
  if (bytes.empty()) return;
  // More bytes have come, so the held byte was not the last; it goes first to keep the order.
  if (last_) Take(std::string_view(&*last_, 1));
  Take(bytes.substr(0, bytes.size() - 1));
  last_ = bytes.back();
}

void MoveLineDigest::Take(std::string_view bytes) {
  // The two letters may arrive in separate pieces, so this takes only those still wanting.
  const std::size_t letters = std::min(bytes.size(), 2 - letters_.size());
  letters_.append(bytes.substr(0, letters));
  bytes.remove_prefix(letters);
  if (!after_blank_) {
    const std::size_t blank = bytes.find(' ');
    x_.Add(bytes.substr(0, blank));
    if (blank == std::string_view::npos) return;
    after_blank_ = true;
    bytes.remove_prefix(blank + 1);
  }
  y_.Add(bytes);
}

void MoveLineDigest::Finish(std::string& line) {
  if (last_ && IsDecimalDigit(*last_)) Take(std::string_view(&*last_, 1));
  line = letters_;
  // Without a blank both texts are empty.
  if (after_blank_) {
    x_.Finish(line);
    line += ' ';
    y_.Finish(line);
  }
  line += ';';
  *this = MoveLineDigest();
}

std::unique_ptr<LongLineDigest> MakeMoveLineDigest() { return std::make_unique<MoveLineDigest>(); }

}  // namespace plt
