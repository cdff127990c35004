// Writing the lines of a plot file into a buffer that is handed on in chunks.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace plt {

enum class LineEnd { kLf, kCrLf };

// Receives the text of a plot file piece by piece, in order.
using TextSink = std::function<void(std::string_view chunk)>;

// A coordinate as it is written: `value` in whole plotter units, or in
// tenths of a unit when `tenths` is set ("1234.5").
struct CoordinateText {
  std::int64_t value = 0;
  bool tenths = false;
};

class PlotTextWriter {
 public:
  PlotTextWriter(LineEnd line_end, TextSink sink);

  // A line of its own, such as "IN;".
  void AddLine(std::string_view text);

  // A move line: "PU" or "PD", X, a blank, Y and ";".
  void AddMove(bool pen_up, CoordinateText x, CoordinateText y);

  // Hands everything written so far to the sink.
  void Flush();

 private:
  void AppendCoordinate(CoordinateText coordinate);
  void AppendInteger(std::int64_t value);
  void EndLine();

  std::string_view line_end_;
  TextSink sink_;
  std::string buffer_;
};

}  // namespace plt
