// The name a picture is saved under.
#pragma once

#include <QString>

namespace plt {

// `path` with ".bmp" appended when its file name (the part after the last
// "/") has no "."; otherwise `path` unchanged.
QString WithBmpExtension(const QString& path);

}  // namespace plt
