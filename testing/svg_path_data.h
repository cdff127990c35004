// Reads back the path data and attributes of SVG documents that the vector
// writer makes.
#pragma once

#include <charconv>
#include <cstddef>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#include <gtest/gtest.h>

#include "move_sink.h"

namespace plt::testing {

// A reader of the path data the writer writes: M, L and Z, and numbers
// that repeat the command before them.
class PathData {
 public:
  explicit PathData(std::string_view data) : data_(data) {}

  // The subpaths, each the points it runs through.
  std::vector<std::vector<PlotPoint>> Subpaths() {
    std::vector<std::vector<PlotPoint>> subpaths;
    while (SkipSpaces()) {
      const char command = data_[at_];
      if (command == 'Z') {
        ++at_;
      } else if (command == 'M' || command == 'L') {
        ++at_;
        if (command == 'M') subpaths.emplace_back();
        subpaths.back().push_back(Point());
      } else {
        subpaths.back().push_back(Point());
      }
    }
    return subpaths;
  }

 private:
  bool SkipSpaces() {
    while (at_ < data_.size() && data_[at_] == ' ') ++at_;
    return at_ < data_.size();
  }
  double Number() {
    SkipSpaces();
    double number = 0;
    const auto read = std::from_chars(data_.data() + at_, data_.data() + data_.size(), number);
    EXPECT_EQ(read.ec, std::errc()) << data_.substr(at_);
    at_ = static_cast<std::size_t>(read.ptr - data_.data());
    return number;
  }
  PlotPoint Point() {
    const double x = Number();
    return PlotPoint{x, Number()};
  }

  std::string_view data_;
  std::size_t at_ = 0;
};

// The value of the attribute `name` of an element's text; empty when it has
// none.
inline std::string_view AttributeOf(std::string_view element, std::string_view name) {
  const std::string key = " " + std::string(name) + "=\"";
  const std::size_t start = element.find(key);
  if (start == std::string_view::npos) return {};
  const std::size_t value = start + key.size();
  return element.substr(value, element.find('"', value) - value);
}

}  // namespace plt::testing
