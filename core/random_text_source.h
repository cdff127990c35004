// Random choices and digit strings for the tests that compare a quick way
// with the full way on many generated texts.
#pragma once

#include <cstdint>
#include <random>
#include <string>

namespace plt::testing {

class RandomTextSource {
 public:
  explicit RandomTextSource(std::uint64_t seed) : random_(seed) {}

  std::uint64_t Bits() { return random_(); }
  unsigned Below(unsigned limit) { return static_cast<unsigned>(random_() % limit); }
  std::string Digits(unsigned count) {
    std::string digits;
    for (unsigned i = 0; i < count; ++i) digits += static_cast<char>('0' + Below(10));
    return digits;
  }

 private:
  std::mt19937_64 random_;
};

}  // namespace plt::testing
