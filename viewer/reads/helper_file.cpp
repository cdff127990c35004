#include "helper_file.h"

namespace plt {

HelperFile::HelperFile(ReadClient& client, const std::string& path, std::string source)
    : client_(client), source_(std::move(source)), handle_(client.Open(path, source_)) {}

HelperFile::~HelperFile() { client_.Close(handle_); }

std::uint64_t HelperFile::Size() const { return client_.Size(handle_, source_); }

// The helper reads at most kMaxReadSize bytes a request, and may read
// fewer where its drive gives fewer; only a read of none is the end.
std::size_t HelperFile::ReadAt(std::uint64_t offset, char* into, std::size_t size) const {
  std::size_t done = 0;
  while (done < size) {
    const std::size_t asked = std::min<std::size_t>(size - done, kMaxReadSize);
    const std::size_t count = client_.ReadAt(handle_, offset + done, into + done, asked, source_);
    if (count == 0) break;
    done += count;
  }
  return done;
}

}  // namespace plt
