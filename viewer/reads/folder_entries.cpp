#include "folder_entries.h"

#include <dirent.h>
#include <strings.h>
#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <memory>
#include <string_view>

#include "plot_file_patterns.h"

namespace plt {
namespace {

struct CloseFolder {
  void operator()(DIR* stream) const { closedir(stream); }
};
// An open folder, closed also when reading it raises.
using FolderStream = std::unique_ptr<DIR, CloseFolder>;

// True when `name` ends in the extension of one of the plot file patterns
// ("*.plt": ".plt"), in any case.
bool HasPlotExtension(const char* name) {
  const std::size_t length = std::strlen(name);
  return std::ranges::any_of(kPlotFilePatterns, [&](std::string_view pattern) {
    const std::string_view extension = pattern.substr(1);
    return length >= extension.size() &&
           strncasecmp(name + length - extension.size(), extension.data(), extension.size()) == 0;
  });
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
  return type == (kind == EntryKind::kFolder ? DT_DIR : DT_REG);
}

}  // namespace

bool NameFits(const char* name, EntryKind kind) {
  if (name[0] == '.') return false;  // hidden, or "." and ".."
  return kind == EntryKind::kFolder || HasPlotExtension(name);
}

FolderEntries ReadFolderEntries(const std::string& folder, EntryKind kind) {
  const FolderStream stream(opendir(folder.c_str()));
  if (stream == nullptr) return {errno, {}};
  FolderEntries entries;
  while (const dirent* entry = readdir(stream.get())) {
    if (NameFits(entry->d_name, kind) && TypeFits(stream.get(), *entry, kind)) {
      entries.names.emplace_back(entry->d_name);
    }
  }
  return entries;
}

}  // namespace plt
