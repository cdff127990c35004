// A file read through a ReadClient, with the reading calls of TextFile:
// each call is answered within the client's time limit or raises "No
// answer from SOURCE within 3 seconds", and failures raise the same
// IoErrors as TextFile's ("File not found", "File access denied", ...).
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "read_client.h"

namespace plt {

class HelperFile {
 public:
  // Opens `path` (the file system's bytes) as TextFile does; `source` names
  // the file in the message of a read that gets no answer.
  HelperFile(ReadClient& client, const std::string& path, std::string source);
  ~HelperFile();
  HelperFile(const HelperFile&) = delete;
  HelperFile& operator=(const HelperFile&) = delete;

  // The size of the file when the helper opened it; no read gives bytes
  // past it.
  std::uint64_t Size() const;

  // Reads up to `size` bytes from `offset` on into `into`; the count read,
  // fewer only at the end of the file.
  std::size_t ReadAt(std::uint64_t offset, char* into, std::size_t size) const;

 private:
  ReadClient& client_;
  const std::string source_;
  const HelperHandle handle_;
};

}  // namespace plt
