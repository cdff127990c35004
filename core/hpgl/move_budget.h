// The budget of generated moves of one pass over a file (file_limits.h):
// a shape that generates moves asks for the most it may make before it
// makes them, and is drawn in its simplified form when the budget no longer
// holds them.
#pragma once

#include <cstdint>
#include <optional>

#include "file_limits.h"

namespace plt::hpgl {

class MoveBudget {
 public:
  explicit MoveBudget(std::uint64_t file_size)
      : budget_(GeneratedMoveBudget(file_size)), left_(static_cast<double>(budget_)) {}

  // Takes `moves` from the budget when it holds them: true. Otherwise the
  // budget stays as it is, the shape is to be drawn simplified, and false.
  bool Take(double moves) {
    if (moves <= left_) {
      left_ -= moves;
      return true;
    }
    exceeded_ = true;
    return false;
  }

  // The budget, once a shape was drawn simplified; nothing before.
  std::optional<std::uint64_t> Exceeded() const {
    return exceeded_ ? std::optional<std::uint64_t>(budget_) : std::nullopt;
  }

 private:
  std::uint64_t budget_;
  double left_;
  bool exceeded_ = false;
};

}  // namespace plt::hpgl
