/*
 * Moves length-prefixed messages over a stream that may split or join them. TakeFrame cuts
 * messages from bytes its caller has already gathered and never waits, while ReceiveRequest reads
 * the descriptor itself until one request is whole. MessageReader's fields all pass through Bytes,
 * which checks them against what remains.
 */
#include "read_protocol.h"

#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>

namespace plt {
namespace {

constexpr std::size_t kLengthSize = sizeof(std::uint32_t);

// Reads exactly `size` bytes; false at the end of the stream or on an error.
bool ReceiveExactly(int fd, char* into, std::size_t size) {
  while (size > 0) {
    const ssize_t count = read(fd, into, size);
    if (count < 0 && errno == EINTR) continue;
    if (count <= 0) return false;
    into += count;
    size -= static_cast<std::size_t>(count);
  }
  return true;
}

}  // namespace

std::string_view MessageReader::Bytes(std::size_t size) {
  if (size > rest_.size()) throw ProtocolError();
  const std::string_view bytes = rest_.substr(0, size);
  rest_.remove_prefix(size);
  return bytes;
}

std::string Framed(std::string_view message) { return MessageWriter().Counted(message).Take(); }

std::optional<std::string> TakeFrame(std::string& received) {
  if (received.size() < kLengthSize) return std::nullopt;
  std::uint32_t length;
  std::memcpy(&length, received.data(), kLengthSize);
  // An incomplete frame is left untouched, so the caller can append to it and try again.
  if (received.size() - kLengthSize < length) return std::nullopt;
  std::string message = received.substr(kLengthSize, length);
  received.erase(0, kLengthSize + length);
  return message;
}

bool SendAll(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t count = send(fd, bytes.data(), bytes.size(), MSG_NOSIGNAL);
    if (count < 0 && errno == EINTR) continue;
    if (count < 0) return false;
    // send may take only part of the bytes; the next round offers the rest.
    bytes.remove_prefix(static_cast<std::size_t>(count));
  }
  return true;
}

std::optional<std::string> ReceiveRequest(int fd) {
  std::uint32_t length;
  // The limit is checked before the length sizes an allocation. A length of 0 passes and gives an
  // empty message, not nullopt.
  if (!ReceiveExactly(fd, reinterpret_cast<char*>(&length), kLengthSize) || length > kMaxRequestSize) {
    return std::nullopt;
  }
  std::string message(length, '\0');
  if (!ReceiveExactly(fd, message.data(), length)) return std::nullopt;
  return message;
}

}  // namespace plt
