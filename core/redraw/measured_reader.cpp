/*
 * Makes a reader, runs its first pass and returns the two together, so that the caller goes on
 * with the very reader that measured. A fixed kind is measured directly and its errors pass
 * straight through. With kAuto the line reader goes first, and its result or error is boiled down
 * to a verdict that decides whether it stays or a second reader measures the bytes again.
 */
#include "measured_reader.h"

#include <exception>
#include <utility>

#include "hpgl_file_reader.h"
#include "kept_start_source.h"
#include "line_error.h"
#include "line_file_reader.h"
#include "reader_choice.h"

namespace plt {
namespace {

MeasuredReader MeasureWith(std::unique_ptr<PlotFileReader> reader, const std::shared_ptr<const ByteSource>& bytes,
                           FirstPassMeasure measure) {
  // Measured before the return, because the move there leaves `reader` empty.
  const PlotMeasure found = reader->Measure(bytes, measure);
  return MeasuredReader{std::move(reader), found};
}

// The line reader's first pass gives the verdict. Its error, where the line
// reader keeps the file all the same, is the pass's.
MeasuredReader MeasureChoosing(const std::shared_ptr<const ByteSource>& bytes, FirstPassMeasure measure,
                               const RedrawThreads& threads, int page) {
  auto lines = std::make_unique<LineFileReader>(threads);
  LineReaderVerdict verdict;
  PlotMeasure found;
  std::exception_ptr error;
  try {
    found = lines->Measure(bytes, measure);
    verdict.pen_down_move = lines->ReadPenDown();
  } catch (const LineError& line_error) {
    // Held back, not raised: the verdict may still give the file to the other reader, and then
    // this error is dropped.
    error = std::current_exception();
    verdict.failed = true;
    verdict.failed_on_typo_in_move = IsMoveWithTypo(line_error.Line());
  } catch (...) {
    // Other errors carry no line to look at, so the typo flag stays false for them.
    error = std::current_exception();
    verdict.failed = true;
  }
  if (!LineReaderKeeps(verdict)) return MeasureWith(std::make_unique<HpglFileReader>(page), bytes, measure);
  if (error) std::rethrow_exception(error);
  return MeasuredReader{std::move(lines), found};
}

}  // namespace

std::shared_ptr<const ByteSource> FirstPassBytes(PlotReader kind, std::shared_ptr<const ByteSource> bytes) {
  // Only kAuto can read the bytes twice, so the other kinds get their source back unwrapped.
  if (kind != PlotReader::kAuto) return bytes;
  return std::make_shared<KeptStartSource>(std::move(bytes));
}

MeasuredReader MeasureWithReader(PlotReader kind, const std::shared_ptr<const ByteSource>& bytes,
                                 FirstPassMeasure measure, const RedrawThreads& threads, int page) {
  switch (kind) {
    case PlotReader::kLines:
      return MeasureWith(std::make_unique<LineFileReader>(threads), bytes, measure);
    case PlotReader::kHpgl:
      return MeasureWith(std::make_unique<HpglFileReader>(page), bytes, measure);
    case PlotReader::kAuto:
      return MeasureChoosing(bytes, measure, threads, page);
  }
  __builtin_unreachable();  // every reader has its case, as -Wswitch checks
}

}  // namespace plt
