// Feeding a long text to a digest in pieces, for the tests of the digests.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace plt::testing {

// What a fresh `Digest` gives for `text` added in pieces of up to `piece`
// bytes.
template <typename Digest>
std::string Digested(std::string_view text, std::size_t piece) {
  Digest digest;
  for (std::size_t at = 0; at < text.size(); at += piece) digest.Add(text.substr(at, piece));
  std::string digested;
  digest.Finish(digested);
  return digested;
}

}  // namespace plt::testing
