// File names as the file system gives them: bytes, usually UTF-8 but not
// always (a Latin-1 name from an old share). The window carries a name as a
// QString that keeps every byte: valid UTF-8 decodes as usual, and each byte
// that is not part of valid UTF-8 becomes the lone surrogate U+DC00 + byte,
// which valid UTF-8 can never give. Names go back to bytes only through
// EncodedName, so that any name listed, given on the command line or
// dropped opens as the file system named it.
#pragma once

#include <QByteArray>
#include <QString>

namespace plt {

// The name of `bytes`, every byte kept.
QString DecodedName(const QByteArray& bytes);

// The bytes of a name made by DecodedName; the inverse of it.
QByteArray EncodedName(const QString& name);

// How a name is shown: each byte that is not valid UTF-8 written as "\xHH"
// (two upper-case hex digits), the rest as it is.
QString DisplayName(const QString& name);

// The process's current directory, every byte kept.
QString CurrentFolder();

// `path` made absolute against the current directory and cleaned of ".",
// ".." and doubled "/", by its text alone.
QString AbsolutePath(const QString& path);

// The folder that holds `path`, an absolute clean path ("/" for the root's
// entries), and the last part of `path`.
QString ParentFolder(const QString& path);
QString LastPart(const QString& path);

}  // namespace plt
