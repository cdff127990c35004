// Where a text file's bytes come from: a file that can be read at any
// offset, from several threads at once.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace plt {

class ByteSource {
 public:
  virtual ~ByteSource() = default;

  // The size of the file when it was opened; no read gives bytes past it.
  virtual std::uint64_t Size() const = 0;

  // Reads up to `size` bytes from `offset` on into `into`; the count read,
  // fewer only at the end of the file. Failures raise the IoError of their
  // cause.
  virtual std::size_t ReadAt(std::uint64_t offset, char* into, std::size_t size) const = 0;
};

// Opens the file at a path for reading, as OpenLocalFile does, or through
// another way to the file system.
using FileOpener = std::function<std::shared_ptr<const ByteSource>(const std::string& path)>;

}  // namespace plt
