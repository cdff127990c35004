// Random choices and digit strings for the tests that compare a quick way
// with the full way on many generated texts.
#pragma once

#include <cstddef>
#include <cstdint>
#include <random>
#include <string>
#include <string_view>

namespace plt::testing {

class RandomTextSource {
 public:
  explicit RandomTextSource(std::uint64_t seed) : random_(seed) {}

  std::uint64_t Bits() { return random_(); }
  unsigned Below(unsigned limit) { return static_cast<unsigned>(random_() % limit); }
  // `size` bytes, about half of them from `alphabet` and the rest of any
  // value.
  std::string BytesMostlyFrom(std::string_view alphabet, std::size_t size) {
    std::string bytes(size, '\0');
    for (char& c : bytes) {
      const unsigned r = Below(256);
      c = r < 128 ? alphabet[r % alphabet.size()] : static_cast<char>(r);
    }
    return bytes;
  }
  std::string Digits(unsigned count) {
    std::string digits;
    for (unsigned i = 0; i < count; ++i) digits += static_cast<char>('0' + Below(10));
    return digits;
  }

 private:
  std::mt19937_64 random_;
};

}  // namespace plt::testing
