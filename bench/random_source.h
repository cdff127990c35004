// A small, fast pseudo-random source whose sequence depends on its seed only,
// not on the standard library's distributions, so that a seed gives the same
// plot file with every compiler.
#pragma once

#include <cstdint>

namespace plt {

class RandomSource {
 public:
  explicit RandomSource(std::uint64_t seed) : state_(seed) {}

  // The next 64 random bits (SplitMix64).
  std::uint64_t Next() {
    std::uint64_t z = (state_ += 0x9E3779B97F4A7C15u);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9u;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBu;
    return z ^ (z >> 31);
  }

  // A real number in [0, 1).
  double Unit() { return static_cast<double>(Next() >> 11) * 0x1p-53; }

  // A real number in [low, high).
  double Real(double low, double high) { return low + (high - low) * Unit(); }

  // An integer in [low, high], both included.
  int Integer(int low, int high) {
    const auto span = static_cast<std::uint64_t>(high - low) + 1;
    return low + static_cast<int>(Next() % span);
  }

  // True with the given probability.
  bool Chance(double probability) { return Unit() < probability; }

 private:
  std::uint64_t state_;
};

}  // namespace plt
