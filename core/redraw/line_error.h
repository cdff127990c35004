// The line reader's error on a line of the plot file, with that line, so
// that what failed can be judged without reading the file again.
#pragma once

#include <string>
#include <string_view>

#include "plot_error.h"

namespace plt {

class LineError : public PlotError {
 public:
  // `error` raised on `line`, without its line break.
  LineError(const PlotError& error, std::string_view line) : PlotError(error), line_(line) {}

  const std::string& Line() const { return line_; }

 private:
  std::string line_;
};

}  // namespace plt
