// A read helper that answers as plt-read-helper does, except for the lie
// that PLT_HELPER_LIE names, as a helper taken over by a hostile file
// might tell:
//   shrink-buffer      each read shrinks the shared buffer to nothing and
//                      claims the count asked
//   oversized-frame    every answer announces a frame of nearly 4 GiB
//   oversized-count    each read claims one byte more than asked
//   names-with-slashes each listing names entries outside the folder
//   extra-field        each look-up answers with a byte too many
//   descriptors        each listing names the helper's open descriptors
#include <dirent.h>
#include <unistd.h>

#include <cstdlib>
#include <string>
#include <string_view>

#include "read_protocol.h"
#include "read_server.h"

namespace {

using plt::MessageWriter;
using plt::RequestKind;

RequestKind KindOf(std::string_view request) { return static_cast<RequestKind>(request.at(0)); }

std::string OpenDescriptors() {
  MessageWriter answer;
  answer.I32(0);
  DIR* const folder = opendir("/proc/self/fd");
  while (const dirent* entry = readdir(folder)) {
    if (entry->d_name[0] != '.' && std::atoi(entry->d_name) != dirfd(folder)) answer.Counted(entry->d_name);
  }
  closedir(folder);
  return answer.Take();
}

std::optional<std::string> Lie(std::string_view lie, std::string_view request, plt::ReadServer& server) {
  const RequestKind kind = KindOf(request);
  if (lie == "shrink-buffer" && kind == RequestKind::kRead) {
    [[maybe_unused]] const int refused_when_sealed = ftruncate(plt::kSharedBufferFd, 0);
    return MessageWriter().I32(0).U32(plt::MessageReader(request.substr(13)).U32()).Take();
  }
  if (lie == "oversized-count" && kind == RequestKind::kRead) {
    return MessageWriter().I32(0).U32(plt::MessageReader(request.substr(13)).U32() + 1).Take();
  }
  if (lie == "names-with-slashes" && kind == RequestKind::kList) {
    return MessageWriter().I32(0).Counted("a.plt").Counted("../outside.plt").Take();
  }
  if (lie == "extra-field" && kind == RequestKind::kStat) {
    return MessageWriter().I32(0).U8(static_cast<std::uint8_t>(plt::FileType::kFile)).U64(7).U8(0).Take();
  }
  if (lie == "descriptors" && kind == RequestKind::kList) return OpenDescriptors();
  return server.Answer(request);
}

}  // namespace

int main() {
  char* const read_buffer = plt::SharedReadBuffer();
  if (read_buffer == nullptr) return 1;
  const char* const lie = std::getenv("PLT_HELPER_LIE");
  const std::string_view told = lie ? lie : "";
  plt::ReadServer server(read_buffer);
  if (told == "oversized-frame") {
    while (plt::ReceiveRequest(STDIN_FILENO)) plt::SendAll(STDIN_FILENO, MessageWriter().U32(0xFFFFFFF0).I32(0).Take());
    return 0;
  }
  plt::ServeReads(STDIN_FILENO, [&](std::string_view request) { return Lie(told, request, server); });
  return 0;
}
