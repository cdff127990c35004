/*
 * Picks a pass's bytes: a source already open wins over any opener.
 */
#include "plot_access.h"

#include "local_file.h"

namespace plt {

std::shared_ptr<const ByteSource> PlotAccess::Open(const std::string& path) const {
  if (opened) return opened;
  return open_file ? open_file(path) : OpenLocalFile(path);
}

}  // namespace plt
