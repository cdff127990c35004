// Listing one folder: the names of its entries of one kind (see
// ReadFolderEntries), sorted without regard to case, so that a folder of
// 100,000 files lists in a fraction of a second.
#pragma once

#include <QString>
#include <QStringList>

#include "folder_entries.h"

namespace plt {

struct FolderListing {
  int open_error = 0;  // the errno value when the folder cannot be opened
  QStringList names;   // sorted without regard to case, every byte kept (DecodedName)
};

// `entries` as the lists show them.
FolderListing SortedListing(FolderEntries entries);

}  // namespace plt
