// The messages between the window and its read helper process, over a
// stream socket. Each message is a frame: its length as 4 bytes, then that
// many bytes. Numbers are in the machine's own byte order (both ends run on
// the same machine); paths and names are the file system's bytes.
//
// The bytes that a kRead request reads do not go through the socket: the
// helper reads them into a buffer of kMaxReadSize bytes that both share,
// a memory file that the helper has open as kSharedBufferFd.
//
// Requests begin with their RequestKind. Every request but kClose is
// answered by one frame that begins with an errno value as 4 bytes (0 for
// success) and goes on, on success only, as listed below.
#pragma once

#include <cerrno>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>

#include "plot_error.h"

namespace plt {

enum class RequestKind : std::uint8_t {
  kStat = 1,  // path -> FileType as 1 byte, size as 8 bytes
  kList,      // EntryKind as 1 byte, path -> names, each as 4 bytes of length and its bytes
  kOpen,      // path -> file handle as 4 bytes; the file is opened as TextFile opens it
  kSize,      // file handle -> size as 8 bytes
  kRead,      // file handle, offset as 8 bytes, count as 4 bytes -> count read as 4 bytes
  kClose,     // file handle; no answer
};

enum class FileType : std::uint8_t { kOther, kFile, kFolder };

// The largest count one kRead request reads: the shared buffer's size.
inline constexpr std::uint32_t kMaxReadSize = std::uint32_t{1} << 20;
// The helper's descriptor of the shared buffer.
inline constexpr int kSharedBufferFd = 3;
// The longest request frame; a longer one breaks off the conversation.
inline constexpr std::uint32_t kMaxRequestSize = 1 << 16;

// A message that does not have the fields its kind requires; to the user,
// an I/O error.
class ProtocolError : public IoError {
 public:
  ProtocolError() : IoError(IoErrorFromErrno(EIO)) {}
};

// Builds a message field by field.
class MessageWriter {
 public:
  MessageWriter& U8(std::uint8_t value) { return Raw(&value, sizeof value); }
  MessageWriter& I32(std::int32_t value) { return Raw(&value, sizeof value); }
  MessageWriter& U32(std::uint32_t value) { return Raw(&value, sizeof value); }
  MessageWriter& U64(std::uint64_t value) { return Raw(&value, sizeof value); }
  MessageWriter& Bytes(std::string_view bytes) { return Raw(bytes.data(), bytes.size()); }
  // The bytes with their length before them.
  MessageWriter& Counted(std::string_view bytes) { return U32(static_cast<std::uint32_t>(bytes.size())).Bytes(bytes); }
  std::string Take() { return std::move(message_); }

 private:
  MessageWriter& Raw(const void* data, std::size_t size) {
    message_.append(static_cast<const char*>(data), size);
    return *this;
  }
  std::string message_;
};

// Reads a message field by field; raises ProtocolError past its end.
class MessageReader {
 public:
  explicit MessageReader(std::string_view message) : rest_(message) {}
  std::uint8_t U8() { return Fixed<std::uint8_t>(); }
  std::int32_t I32() { return Fixed<std::int32_t>(); }
  std::uint32_t U32() { return Fixed<std::uint32_t>(); }
  std::uint64_t U64() { return Fixed<std::uint64_t>(); }
  std::string_view Bytes(std::size_t size);
  std::string_view Counted() { return Bytes(U32()); }
  std::string_view Rest() { return Bytes(rest_.size()); }
  bool AtEnd() const { return rest_.empty(); }
  // Raises ProtocolError when fields are left.
  void ExpectEnd() const {
    if (!AtEnd()) throw ProtocolError();
  }

 private:
  template <typename Value>
  Value Fixed() {
    Value value;
    std::memcpy(&value, Bytes(sizeof value).data(), sizeof value);
    return value;
  }
  std::string_view rest_;
};

// The frame of `message`.
std::string Framed(std::string_view message);

// Takes the first whole frame's message off the front of `received`;
// nothing while the frame is incomplete.
std::optional<std::string> TakeFrame(std::string& received);

// Sends all of `bytes` on the socket `fd`, without SIGPIPE when the other
// end has gone; false when it cannot.
bool SendAll(int fd, std::string_view bytes);

// Waits for and reads one request frame from `fd`; nothing at the end of
// the stream, on a read error, or for a frame longer than kMaxRequestSize.
std::optional<std::string> ReceiveRequest(int fd);

}  // namespace plt
