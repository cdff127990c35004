// The plot file a redraw reads: named by its path and opened afresh for each
// pass, or opened once before the redraw, as a program that confines itself
// must, and read by each pass through a reader of its own.
#pragma once

#include <string>

#include "byte_source.h"
#include "line_filter.h"
#include "move_texts.h"
#include "text_file.h"

namespace plt {

struct PlotFile {
  const std::string& path;
  const TextFile* opened = nullptr;  // when set, `path` is only a name
  FileOpener open_file = {};         // opens `path`; when empty, OpenLocalFile does

  // A reader of the whole file for one pass. Raises the errors of the open.
  TextFile OpenForPass(LineFilter filter = {}) const {
    if (opened != nullptr) return TextFile(*opened, ByteRange{0, UINT64_MAX});
    if (open_file) return TextFile(open_file(path), filter);
    return TextFile(path, filter);
  }
};

// Opens the plot file at `path` as a pass of a redraw opens it, with the
// errors of that open, for redraws that read it through PlotFile::opened.
inline TextFile OpenPlotFile(const std::string& path) { return TextFile(path, IsMoveHead); }

}  // namespace plt
