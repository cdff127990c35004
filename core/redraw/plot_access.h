// How the passes of a redraw get the bytes of the plot file at a path: each
// pass opens it afresh, on this machine's file system or through an opener
// (such as the window's, which may read through a helper), or reads the file
// opened once before the redraw, as a program that confines itself must.
#pragma once

#include <memory>
#include <string>

#include "byte_source.h"

namespace plt {

struct PlotAccess {
  std::shared_ptr<const ByteSource> opened;  // when set, the path is only a name
  FileOpener open_file;                      // opens the path; when empty, OpenLocalFile does

  // The bytes of the file at `path` for one pass. Raises the errors of the
  // open.
  std::shared_ptr<const ByteSource> Open(const std::string& path) const;
};

}  // namespace plt
