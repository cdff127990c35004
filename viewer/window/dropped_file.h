// What a drag and drop brings: the file of a local URI, as a file manager
// offers it.
#pragma once

#include <QString>

class QMimeData;

namespace plt {

// The path of the first URI of `data`'s URI list when it names a local file
// ("file:" with no host or "localhost"), its percent escapes decoded as bytes
// so that the name keeps every byte (DecodedName); empty when there is none.
QString DroppedFile(const QMimeData& data);

}  // namespace plt
