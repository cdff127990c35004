/*
 * Carries file names between the file system's bytes and QString, and takes paths apart by their
 * text. DecodedName walks the bytes one UTF-8 sequence at a time and turns a byte that starts none
 * into a single unit from U+DC80 to U+DCFF; EncodedName and DisplayName look for units in that
 * range. CurrentFolder decodes the same way, and AbsolutePath builds on it.
 */
#include "file_names.h"

#include <unistd.h>

#include <cerrno>
#include <climits>
#include <vector>

#include <QDir>

namespace plt {
namespace {

constexpr char16_t kEscapeBase = 0xDC00;

bool IsContinuation(unsigned char byte) { return (byte & 0xC0) == 0x80; }

// The length of the valid UTF-8 sequence at `at`, or 0 when the byte there
// does not start one: no overlong forms, no surrogates, nothing above
// U+10FFFF.
int ValidSequenceLength(const QByteArray& bytes, qsizetype at) {
  const auto lead = static_cast<unsigned char>(bytes[at]);
  if (lead < 0x80) return 1;
  int length = 0;
  unsigned char low = 0x80;  // the range of the second byte
  unsigned char high = 0xBF;
  // 0xC0 and 0xC1 are left out, since they could only start overlong forms.
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3;
    if (lead == 0xE0) low = 0xA0;
    if (lead == 0xED) high = 0x9F;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4;
    if (lead == 0xF0) low = 0x90;
    if (lead == 0xF4) high = 0x8F;
  } else {
    return 0;
  }
  // Checked before the later bytes are read: a sequence cut off by the end of the name counts as
  // invalid.
  if (at + length > bytes.size()) return 0;
  const auto second = static_cast<unsigned char>(bytes[at + 1]);
  if (second < low || second > high) return 0;
  for (int i = 2; i < length; ++i) {
    if (!IsContinuation(static_cast<unsigned char>(bytes[at + i]))) return 0;
  }
  return length;
}

// The range starts at 0x80 because a byte below that is valid by itself and is never escaped.
bool IsEscapedByte(char16_t unit) { return unit >= kEscapeBase + 0x80 && unit <= kEscapeBase + 0xFF; }

}  // namespace

QString DecodedName(const QByteArray& bytes) {
  QString name;
  name.reserve(bytes.size());
  for (qsizetype at = 0; at < bytes.size();) {
    const int length = ValidSequenceLength(bytes, at);
    if (length == 0) {
      // In "caf\xE9" the last byte asks for three bytes, finds one, and becomes U+DCE9.
      name.append(QChar(static_cast<char16_t>(kEscapeBase + static_cast<unsigned char>(bytes[at]))));
      ++at;
    } else {
      name.append(QString::fromUtf8(bytes.constData() + at, length));
      at += length;
    }
  }
  return name;
}

QByteArray EncodedName(const QString& name) {
  QByteArray bytes;
  bytes.reserve(name.size());
  qsizetype run_start = 0;  // the start of the text not yet encoded
  for (qsizetype i = 0; i < name.size(); ++i) {
    const char16_t unit = name[i].unicode();
    if (!IsEscapedByte(unit)) continue;
    bytes.append(QStringView(name).sliced(run_start, i - run_start).toUtf8());
    bytes.append(static_cast<char>(unit - kEscapeBase));
    run_start = i + 1;
  }
  // The text after the last escaped byte, or the whole name when there is none.
  bytes.append(QStringView(name).sliced(run_start).toUtf8());
  return bytes;
}

QString DisplayName(const QString& name) {
  QString shown;
  shown.reserve(name.size());
  for (const QChar c : name) {
    if (IsEscapedByte(c.unicode())) {
      // An escaped byte is at least 0x80, so it gives two digits without padding.
      shown.append(QStringLiteral("\\x") + QString::number(c.unicode() - kEscapeBase, 16).toUpper());
    } else {
      shown.append(c);
    }
  }
  return shown;
}

QString CurrentFolder() {
  std::vector<char> buffer(PATH_MAX);
  while (getcwd(buffer.data(), buffer.size()) == nullptr) {
    // ERANGE means the buffer is too short; after another failure, such as a deleted directory,
    // the root stands in.
    if (errno != ERANGE) return QStringLiteral("/");
    buffer.resize(buffer.size() * 2);
  }
  return DecodedName(QByteArray(buffer.data()));
}

QString AbsolutePath(const QString& path) {
  return QDir::cleanPath(QDir::isAbsolutePath(path) ? path : CurrentFolder() + '/' + path);
}

QString ParentFolder(const QString& path) {
  const qsizetype slash = path.lastIndexOf('/');
  // "/a/b" gives "/a"; "/a", with its slash at 0, gives "/".
  return slash <= 0 ? QStringLiteral("/") : path.left(slash);
}

QString LastPart(const QString& path) { return path.mid(path.lastIndexOf('/') + 1); }

}  // namespace plt
