/*
 * Collects plot text in a buffer and hands it to the sink in chunks of about a mebibyte. The
 * buffer is flushed only after a finished line, so no chunk splits one. In the polyline style a
 * "PD" line stays open across calls until a pen-up move or Finish ends it, so Finish has to come
 * last.
 */
#include "plot_text.h"

#include <charconv>
#include <utility>

namespace plt {
namespace {

constexpr std::size_t kChunkSize = 1 << 20;

}  // namespace

PlotTextWriter::PlotTextWriter(LineEnd line_end, MoveStyle style, TextSink sink)
    : line_end_(line_end == LineEnd::kCrLf ? "\r\n" : "\n"), style_(style), sink_(std::move(sink)) {
  // The size is checked only after a line is complete, so the spare room takes a short line that
  // runs past the limit.
  buffer_.reserve(kChunkSize + 64);
}

void PlotTextWriter::AddLine(std::string_view text) {
  buffer_ += text;
  EndLine();
}

void PlotTextWriter::AddMove(bool pen_up, CoordinateText x, CoordinateText y) {
  if (style_ == MoveStyle::kLines) {
    buffer_ += pen_up ? "PU" : "PD";
    AppendCoordinate(x);
    buffer_ += ' ';
    AppendCoordinate(y);
    buffer_ += ';';
    EndLine();
    return;
  }
  if (pen_up) EndPolyline();
  buffer_ += pen_up ? "PU" : polyline_open_ ? "," : "PD";
  AppendCoordinate(x);
  buffer_ += ',';
  AppendCoordinate(y);
  if (pen_up) {
    buffer_ += ';';
    EndLine();
  }
  polyline_open_ = !pen_up;
}

void PlotTextWriter::Finish() {
  EndPolyline();
  Flush();
}

void PlotTextWriter::EndPolyline() {
  if (!polyline_open_) return;
  polyline_open_ = false;
  buffer_ += ';';
  EndLine();
}

void PlotTextWriter::Flush() {
  if (!buffer_.empty()) sink_(buffer_);
  buffer_.clear();
}

void PlotTextWriter::AppendCoordinate(CoordinateText coordinate) {
  if (!coordinate.tenths) {
    AppendInteger(coordinate.value);
    return;
  }
  // The sign is written apart because division drops it for small values: -5 / 10 is 0, yet -5
  // tenths must give "-0.5".
  const std::int64_t magnitude = coordinate.value < 0 ? -coordinate.value : coordinate.value;
  if (coordinate.value < 0) buffer_ += '-';
  AppendInteger(magnitude / 10);
  buffer_ += '.';
  buffer_ += static_cast<char>('0' + magnitude % 10);
}

void PlotTextWriter::AppendInteger(std::int64_t value) {
  // The longest 64-bit value takes 20 characters with its sign, so to_chars cannot run out of
  // room.
  char digits[24];
  buffer_.append(digits, std::to_chars(digits, digits + sizeof digits, value).ptr);
}

void PlotTextWriter::EndLine() {
  buffer_ += line_end_;
  if (buffer_.size() >= kChunkSize) Flush();
}

}  // namespace plt
