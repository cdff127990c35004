// The entries of one kind in a folder, as the bytes the file system gives
// for their names, in the folder's own order. Knows nothing of the window,
// so that the read helper process can list folders too.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace plt {

enum class EntryKind : std::uint8_t {
  kFolder,    // folders that are not hidden, "." and ".." left out
  kPlotFile,  // files that are not hidden, whose names match a plot file pattern in any case
};

struct FolderEntries {
  int open_error = 0;              // the errno value when the folder cannot be opened
  std::vector<std::string> names;  // unsorted
};

// True when an entry named `name` (bytes) of the right type is listed as
// `kind`: not hidden, and for plot files matching one of kPlotFilePatterns
// ("*.plt", "*.hpgl", ...) in any case.
bool NameFits(const char* name, EntryKind kind);

// The entries of `kind` in `folder`; links count as what they point to. The
// folder is read once, and an entry's type is looked up only where the
// folder does not give it.
FolderEntries ReadFolderEntries(const std::string& folder, EntryKind kind);

}  // namespace plt
