/*
 * Answers requests that arrive as framed messages on a socket. ServeReads receives each request
 * and passes it to its answerer, here usually ReadServer::Answer, which decodes a kind byte and
 * that kind's fields, then sends the reply framed. A reply starts with an I32, 0 for success or
 * else an error code. Opened files stay in a map under the handle given out, which later size,
 * read and close requests name. File bytes go into the shared buffer, and the reply carries only
 * their count.
 */
#include "read_server.h"

#include <sys/mman.h>
#include <sys/stat.h>

#include <cerrno>

#include "file_status.h"
#include "folder_entries.h"
#include "plot_error.h"
#include "read_protocol.h"
#include "text_file.h"

namespace plt {
namespace {

std::string Failure(int error) { return MessageWriter().I32(error).Take(); }

MessageWriter Success() { return std::move(MessageWriter().I32(0)); }

std::string Stat(std::string_view path) {
  const FileStatus status = LookUpPath(std::string(path));
  if (status.error != 0) return Failure(status.error);
  return Success().U8(static_cast<std::uint8_t>(status.type)).U64(status.size).Take();
}

std::string List(EntryKind kind, std::string_view folder) {
  const FolderEntries entries = ReadFolderEntries(std::string(folder), kind);
  if (entries.open_error != 0) return Failure(entries.open_error);
  MessageWriter answer = Success();
  for (const std::string& name : entries.names) answer.Counted(name);
  return answer.Take();
}

EntryKind ListedKind(std::uint8_t value) {
  // The check comes before the cast, so 7, say, ends as EINVAL in Answer. A kind added after
  // kPlotFile needs this bound moved.
  if (value > static_cast<std::uint8_t>(EntryKind::kPlotFile)) throw ProtocolError();
  return static_cast<EntryKind>(value);
}

}  // namespace

ReadServer::ReadServer(char* read_buffer) : read_buffer_(read_buffer) {}
ReadServer::~ReadServer() = default;

std::optional<std::string> ReadServer::Answer(std::string_view request) {
  try {
    MessageReader fields(request);
    switch (static_cast<RequestKind>(fields.U8())) {
      case RequestKind::kStat:
        return Stat(fields.Rest());
      case RequestKind::kList: {
        const EntryKind kind = ListedKind(fields.U8());
        return List(kind, fields.Rest());
      }
      case RequestKind::kOpen:
        return Open(fields.Rest());
      case RequestKind::kSize:
        return Size(fields.U32());
      case RequestKind::kRead: {
        // Each field is taken in its own statement because C++ leaves the order of evaluating call
        // arguments open, and the reader must go handle, offset, count.
        const std::uint32_t handle = fields.U32();
        const std::uint64_t offset = fields.U64();
        return Read(handle, offset, fields.U32());
      }
      case RequestKind::kClose:
        files_.erase(fields.U32());
        return std::nullopt;
    }
    return Failure(EINVAL);
  } catch (const ProtocolError&) {
    return Failure(EINVAL);
  } catch (const IoError& error) {
    return Failure(error.code());
  }
}

std::string ReadServer::Open(std::string_view path) {
  // Opened before a handle is taken, so a constructor that throws leaves the map and the counter
  // as they were.
  auto file = std::make_unique<TextFile>(std::string(path));
  const std::uint32_t handle = next_handle_++;
  files_.emplace(handle, std::move(file));
  return Success().U32(handle).Take();
}

std::string ReadServer::Size(std::uint32_t handle) const {
  const TextFile* const file = Find(handle);
  return file ? Success().U64(file->Size()).Take() : Failure(EBADF);
}

std::string ReadServer::Read(std::uint32_t handle, std::uint64_t offset, std::uint32_t count) const {
  const TextFile* const file = Find(handle);
  if (!file) return Failure(EBADF);
  // The cap keeps the read inside the buffer: a larger count gives a short read, not an error. The
  // next read overwrites these bytes.
  const std::size_t read = file->ReadAt(offset, read_buffer_, std::min(count, kMaxReadSize));
  return Success().U32(static_cast<std::uint32_t>(read)).Take();
}

const TextFile* ReadServer::Find(std::uint32_t handle) const {
  const auto found = files_.find(handle);
  return found == files_.end() ? nullptr : found->second.get();
}

char* SharedReadBuffer() {
  // MAP_SHARED lets the other process see what is written here; a private mapping would keep it in
  // this one.
  void* const buffer = mmap(nullptr, kMaxReadSize, PROT_READ | PROT_WRITE, MAP_SHARED, kSharedBufferFd, 0);
  return buffer == MAP_FAILED ? nullptr : static_cast<char*>(buffer);
}

void ServeReads(int fd, const RequestAnswerer& answer) {
  while (const std::optional<std::string> request = ReceiveRequest(fd)) {
    const std::optional<std::string> reply = answer(*request);
    if (reply && !SendAll(fd, Framed(*reply))) return;
  }
}

}  // namespace plt
