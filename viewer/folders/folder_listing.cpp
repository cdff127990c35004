#include "folder_listing.h"

#include <dirent.h>
#include <strings.h>
#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "file_names.h"

namespace plt {
namespace {

struct CloseFolder {
  void operator()(DIR* stream) const { closedir(stream); }
};
// An open folder, closed also when listing it raises.
using FolderStream = std::unique_ptr<DIR, CloseFolder>;

bool HasPlotExtension(const char* name) {
  const std::size_t length = std::strlen(name);
  return length >= 4 && strcasecmp(name + length - 4, ".plt") == 0;
}

// The entry's type from the folder itself; a link, or a file system that
// does not tell, costs a look at the entry.
bool TypeFits(DIR* stream, const dirent& entry, EntryKind kind) {
  unsigned char type = entry.d_type;
  if (type == DT_LNK || type == DT_UNKNOWN) {
    struct stat status;
    if (fstatat(dirfd(stream), entry.d_name, &status, 0) != 0) return false;
    type = S_ISDIR(status.st_mode) ? DT_DIR : S_ISREG(status.st_mode) ? DT_REG : DT_UNKNOWN;
  }
  return type == (kind == EntryKind::Folder ? DT_DIR : DT_REG);
}

char AsciiLower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

bool IsAscii(std::string_view name) {
  return std::all_of(name.begin(), name.end(), [](char c) { return (c & 0x80) == 0; });
}

// A name and the key it sorts by: its case-folded form, in UTF-8 bytes.
// Plain ASCII names, the usual case, fold byte by byte.
struct SortedName {
  std::string key;
  std::string name;
  auto operator<=>(const SortedName&) const = default;
};

SortedName KeyedName(std::string name) {
  std::string key;
  if (IsAscii(name)) {
    key = name;
    std::transform(key.begin(), key.end(), key.begin(), AsciiLower);
  } else {
    key = DecodedName(QByteArray::fromStdString(name)).toCaseFolded().toStdString();
  }
  return {std::move(key), std::move(name)};
}

QString Decoded(const std::string& name) {
  return IsAscii(name) ? QString::fromLatin1(name.data(), static_cast<qsizetype>(name.size()))
                       : DecodedName(QByteArray::fromStdString(name));
}

// Sorted by the case-folded name, then by the name itself.
QStringList SortedWithoutCase(std::vector<SortedName> keyed) {
  std::sort(keyed.begin(), keyed.end());
  QStringList names;
  names.reserve(static_cast<qsizetype>(keyed.size()));
  for (const SortedName& entry : keyed) names.append(Decoded(entry.name));
  return names;
}

}  // namespace

bool NameFits(const char* name, EntryKind kind) {
  if (name[0] == '.') return false;  // hidden, or "." and ".."
  return kind == EntryKind::Folder || HasPlotExtension(name);
}

FolderListing ListFolder(const QString& folder, EntryKind kind) {
  const FolderStream stream(opendir(EncodedName(folder).constData()));
  if (stream == nullptr) return {errno, {}};
  std::vector<SortedName> keyed;
  while (const dirent* entry = readdir(stream.get())) {
    if (!NameFits(entry->d_name, kind) || !TypeFits(stream.get(), *entry, kind)) continue;
    keyed.push_back(KeyedName(entry->d_name));
  }
  return {0, SortedWithoutCase(std::move(keyed))};
}

}  // namespace plt
