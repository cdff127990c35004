// Writing the lines of a plot file into a buffer that is handed on in chunks.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace plt {

enum class LineEnd { kLf, kCrLf };

// How moves are written: one "PU"/"PD" move a line, or as the plotter
// language writes a polyline, a "PU" to its start and one "PD" with all its
// other points ("PU10,20;" then "PD30,40,50,60;").
enum class MoveStyle { kLines, kPolylines };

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
  PlotTextWriter(LineEnd line_end, MoveStyle style, TextSink sink);

  // A line of its own, such as "IN;".
  void AddLine(std::string_view text);

  // A move: a line of "PU" or "PD", X, a blank, Y and ";"; or in the
  // polyline style, the next point of the polyline.
  void AddMove(bool pen_up, CoordinateText x, CoordinateText y);

  // Ends the polyline in progress and hands everything written to the sink.
  void Finish();

 private:
  void EndPolyline();
  void Flush();
  void AppendCoordinate(CoordinateText coordinate);
  void AppendInteger(std::int64_t value);
  void EndLine();

  std::string_view line_end_;
  MoveStyle style_;
  bool polyline_open_ = false;  // a "PD" waits for more points
  TextSink sink_;
  std::string buffer_;
};

}  // namespace plt
