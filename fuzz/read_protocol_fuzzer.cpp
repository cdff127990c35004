// The read helper's protocol. From the window's side, arbitrary bytes from a
// helper are taken in as frames and read as each kind of answer: each is
// refused (ProtocolError, or the IoError of the helper's errno value) or
// gives values within what was asked, and no frame longer than
// kMaxAnswerSize is taken in. From the helper's side, each frame is answered
// as a request, but for those that name a path on the file system.
#include <stdlib.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "fuzz_checks.h"
#include "plot_error.h"
#include "read_answers.h"
#include "read_protocol.h"
#include "read_server.h"

namespace {

using plt::fuzz::Require;

constexpr std::uint32_t kAskedCounts[] = {0, 1, 4096, plt::kMaxReadSize};

// Runs `read`; an answer refused is no fault.
void Read(const std::function<void()>& read) {
  try {
    read();
  } catch (const plt::PlotError&) {
  }
}

void ReadAsEachAnswer(std::string_view answer) {
  Read([&] {
    const plt::FileStatus status = plt::StatAnswer(answer);
    Require(status.type <= plt::FileType::kFolder, "a file type of the protocol");
  });
  for (const plt::EntryKind kind : {plt::EntryKind::kFolder, plt::EntryKind::kPlotFile}) {
    Read([&] {
      for (const std::string& name : plt::ListAnswer(answer, kind).names) {
        Require(!name.empty() && name.find('/') == std::string::npos && name.find('\0') == std::string::npos,
                "a name is one entry of the folder");
        Require(plt::NameFits(name.c_str(), kind), "a name of the kind listed");
      }
    });
  }
  Read([&] { plt::OpenAnswer(answer); });
  Read([&] { plt::SizeAnswer(answer); });
  for (const std::uint32_t asked : kAskedCounts) {
    Read([&] { Require(plt::ReadAnswer(answer, asked) <= asked, "no more read than asked"); });
  }
}

// Requests that name a handle only: those that name a path would reach the
// file system.
bool NamesNoPath(std::string_view request) {
  const auto kind = static_cast<plt::RequestKind>(request.empty() ? 0 : request.front());
  return kind != plt::RequestKind::kStat && kind != plt::RequestKind::kList && kind != plt::RequestKind::kOpen;
}

// A scratch file of a few lines, made once and removed at exit, that the
// server opens as handle 1, so that requests naming it read a real file at
// any offset and count.
class ScratchFile {
 public:
  ScratchFile() {
    const int fd = mkstemp(path_);
    constexpr std::string_view kLines = "PU0 0;\nPD2400 0;\nPD2400 2400;\n";
    Require(fd >= 0 && write(fd, kLines.data(), kLines.size()) == static_cast<ssize_t>(kLines.size()),
            "the scratch file is written");
    close(fd);
  }
  ~ScratchFile() { unlink(path_); }
  const char* path() const { return path_; }

 private:
  char path_[40] = "/tmp/plt-read-protocol-fuzz-XXXXXX";
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static std::vector<char> read_buffer(plt::kMaxReadSize);
  static const ScratchFile scratch;
  plt::ReadServer server(read_buffer.data());
  server.Answer(
      plt::MessageWriter().U8(static_cast<std::uint8_t>(plt::RequestKind::kOpen)).Bytes(scratch.path()).Take());
  std::string received;
  std::string_view rest(reinterpret_cast<const char*>(data), size);
  // The bytes arrive as the client receives them: never more than the
  // frame it has begun is missing.
  while (!rest.empty()) {
    std::size_t missing = 0;
    try {
      missing = plt::MissingAnswerBytes(received);
    } catch (const plt::ProtocolError&) {
      return 0;
    }
    Require(missing <= sizeof(std::uint32_t) + plt::kMaxAnswerSize, "a frame no longer than the limit");
    const std::size_t taken = std::min(missing, rest.size());
    received.append(rest.substr(0, taken));
    rest.remove_prefix(taken);
    if (const std::optional<std::string> frame = plt::TakeFrame(received)) {
      ReadAsEachAnswer(*frame);
      if (NamesNoPath(*frame)) server.Answer(*frame);
    }
  }
  return 0;
}
