#include "plot_access.h"

#include "local_file.h"
#include "move_texts.h"

namespace plt {

std::unique_ptr<TextFile> PlotAccess::Open(const std::string& path) const {
  if (opened) return std::make_unique<TextFile>(opened, IsMoveHead);
  return std::make_unique<TextFile>(open_file ? open_file(path) : OpenLocalFile(path), IsMoveHead);
}

}  // namespace plt
