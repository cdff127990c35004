// The read helper's side of the protocol in read_protocol.h: it does the
// reads that may block on a drive that stops answering, in a process the
// window can abandon.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace plt {

class TextFile;

class ReadServer {
 public:
  // Reads files into `read_buffer`, of kMaxReadSize bytes.
  explicit ReadServer(char* read_buffer);
  ~ReadServer();
  ReadServer(const ReadServer&) = delete;
  ReadServer& operator=(const ReadServer&) = delete;

  // The answer to one request; nothing for a request that takes none. A
  // request that is not understood, or names a file handle not open, is
  // answered with EINVAL or EBADF.
  std::optional<std::string> Answer(std::string_view request);

 private:
  std::string Open(std::string_view path);
  std::string Size(std::uint32_t handle) const;
  std::string Read(std::uint32_t handle, std::uint64_t offset, std::uint32_t count) const;
  const TextFile* Find(std::uint32_t handle) const;

  char* const read_buffer_;
  std::map<std::uint32_t, std::unique_ptr<TextFile>> files_;
  std::uint32_t next_handle_ = 1;
};

// The buffer shared with the window, which the helper has open as
// kSharedBufferFd; null when it has none.
char* SharedReadBuffer();

using RequestAnswerer = std::function<std::optional<std::string>(std::string_view request)>;

// Answers the requests that arrive on the socket `fd` until the other end
// closes it or breaks the framing.
void ServeReads(int fd, const RequestAnswerer& answer);

}  // namespace plt
