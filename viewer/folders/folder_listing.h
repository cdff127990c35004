// Listing one folder: the names of its entries of one kind, sorted without
// regard to case. It reads the folder once and looks up an entry's type
// only where the folder does not give it, so that a folder of 100,000 files
// lists in a fraction of a second.
#pragma once

#include <QString>
#include <QStringList>

namespace plt {

enum class EntryKind {
  Folder,    // folders that are not hidden, "." and ".." left out
  PlotFile,  // files that are not hidden, whose names end in ".plt" in any case
};

struct FolderListing {
  int open_error = 0;  // the errno value when the folder cannot be opened
  QStringList names;   // sorted without regard to case, every byte kept (DecodedName)
};

// True when an entry named `name` (bytes) of the right type is listed as
// `kind`: not hidden, and for plot files ending in ".plt" in any case.
bool NameFits(const char* name, EntryKind kind);

// The entries of `kind` in `folder`; links count as what they point to.
FolderListing ListFolder(const QString& folder, EntryKind kind);

}  // namespace plt
