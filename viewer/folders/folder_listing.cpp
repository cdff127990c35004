#include "folder_listing.h"

#include <algorithm>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "file_names.h"

namespace plt {
namespace {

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

FolderListing SortedListing(FolderEntries entries) {
  std::vector<SortedName> keyed;
  keyed.reserve(entries.names.size());
  for (std::string& name : entries.names) keyed.push_back(KeyedName(std::move(name)));
  return {entries.open_error, SortedWithoutCase(std::move(keyed))};
}

}  // namespace plt
