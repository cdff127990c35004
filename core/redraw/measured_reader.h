// The seam between a render and its readers: the reader of a kind, or the
// one the file chooses (reader_choice.h), made for the first pass, which it
// measures.
#pragma once

#include <memory>

#include "byte_source.h"
#include "plot_file_reader.h"
#include "plot_reader.h"
#include "redraw_threads.h"

namespace plt {

// The bytes that the first pass of `kind` reads of the file opened as
// `bytes`. Where the file chooses its reader, the start that the line
// reader reads is kept for the plotter language's pass after it
// (KeptStartSource).
std::shared_ptr<const ByteSource> FirstPassBytes(PlotReader kind, std::shared_ptr<const ByteSource> bytes);

// A reader and what its first pass found.
struct MeasuredReader {
  std::unique_ptr<PlotFileReader> reader;
  PlotMeasure measure;
};

// Makes the reader of `kind` for page `page` on `threads` and has it measure
// `bytes`, opened by FirstPassBytes. Where the file chooses its reader, the
// line reader's first pass gives its verdict and, where the line reader
// does not keep the file, the plotter language measures the same bytes.
// Raises the first pass's errors; where the file chooses, the line reader's
// error only where the line reader keeps the file.
MeasuredReader MeasureWithReader(PlotReader kind, const std::shared_ptr<const ByteSource>& bytes,
                                 FirstPassMeasure measure, const RedrawThreads& threads, int page);

}  // namespace plt
