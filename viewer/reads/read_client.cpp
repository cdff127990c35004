#include "read_client.h"

#include <poll.h>
#include <sys/socket.h>

#include <algorithm>
#include <cerrno>

#include "helper_process.h"
#include "plot_error.h"
#include "read_answers.h"

namespace plt {
namespace {

using std::chrono::milliseconds;
using std::chrono::steady_clock;

// How often the pump runs while a request waits.
constexpr milliseconds kPumpInterval{10};
// How long a killed helper that waits for nothing in the kernel may take to
// end; one that takes longer is stuck there.
constexpr milliseconds kHelperEndTime{100};

// Receives what has arrived of the frame; false when the helper has gone.
bool ReceiveSome(int socket, std::string& received) {
  const std::size_t had = received.size();
  received.resize(had + MissingAnswerBytes(received));
  const ssize_t count = recv(socket, received.data() + had, received.size() - had, MSG_DONTWAIT);
  received.resize(had + static_cast<std::size_t>(std::max<ssize_t>(count, 0)));
  return count > 0 || (count < 0 && (errno == EAGAIN || errno == EINTR));
}

MessageWriter Request(RequestKind kind) { return std::move(MessageWriter().U8(static_cast<std::uint8_t>(kind))); }

MessageWriter FileRequest(RequestKind kind, HelperHandle handle) { return std::move(Request(kind).U32(handle.file)); }

}  // namespace

ReadClient::ReadClient(std::string program, milliseconds limit, std::function<void()> pump)
    : program_(std::move(program)), limit_(limit), pump_(std::move(pump)) {}

ReadClient::~ReadClient() = default;

// A request about a file opened by an abandoned helper is not sent: that
// helper's drive did not answer in time, and the file is not open in the
// helper now running. A helper whose answer breaks the protocol is
// abandoned as one that gives none.
template <typename Decode>
auto ReadClient::Ask(std::string_view request, std::string_view source, const Decode& decode,
                     const HelperHandle* open_file) {
  const auto lock = Lock();
  if (open_file && open_file->helper != helpers_abandoned_) throw NoAnswerError(source, limit_);
  if (!LastHelperEnded()) throw NoAnswerError(source, limit_);
  if (!helper_) helper_ = std::make_unique<HelperProcess>(program_);
  std::string answer;
  try {
    if (!SendAll(helper_->socket(), Framed(request))) throw IoErrorFromErrno(EIO);
    answer = AwaitAnswer(helper_->socket(), source);
  } catch (...) {
    Abandon();
    throw;
  }
  try {
    return decode(answer);
  } catch (const ProtocolError&) {
    Abandon();
    throw;
  }
}

FileStatus ReadClient::Stat(const std::string& path, std::string_view source) {
  return Ask(Request(RequestKind::kStat).Bytes(path).Take(), source, StatAnswer);
}

FolderEntries ReadClient::List(const std::string& folder, EntryKind kind, std::string_view source) {
  return Ask(Request(RequestKind::kList).U8(static_cast<std::uint8_t>(kind)).Bytes(folder).Take(), source,
             [kind](std::string_view answer) { return ListAnswer(answer, kind); });
}

HelperHandle ReadClient::Open(const std::string& path, std::string_view source) {
  return Ask(Request(RequestKind::kOpen).Bytes(path).Take(), source, [this](std::string_view answer) {
    return HelperHandle{helpers_abandoned_, OpenAnswer(answer)};
  });
}

std::uint64_t ReadClient::Size(HelperHandle handle, std::string_view source) {
  return Ask(FileRequest(RequestKind::kSize, handle).Take(), source, SizeAnswer, &handle);
}

// The bytes leave the shared buffer while the lock is held.
std::size_t ReadClient::ReadAt(HelperHandle handle, std::uint64_t offset, char* into, std::size_t size,
                               std::string_view source) {
  const std::uint32_t count = static_cast<std::uint32_t>(std::min<std::size_t>(size, kMaxReadSize));
  return Ask(
      FileRequest(RequestKind::kRead, handle).U64(offset).U32(count).Take(), source,
      [&](std::string_view answer) {
        const std::uint32_t read = ReadAnswer(answer, count);
        std::copy_n(helper_->read_buffer(), read, into);
        return std::size_t{read};
      },
      &handle);
}

void ReadClient::Close(HelperHandle handle) {
  const auto lock = Lock();
  if (helper_ && handle.helper == helpers_abandoned_)
    SendAll(helper_->socket(), Framed(FileRequest(RequestKind::kClose, handle).Take()));
}

std::string ReadClient::AwaitAnswer(int socket, std::string_view source) const {
  const steady_clock::time_point deadline = steady_clock::now() + limit_;
  std::string received;
  for (;;) {
    if (std::optional<std::string> answer = TakeFrame(received)) return std::move(*answer);
    const milliseconds left = std::chrono::ceil<milliseconds>(deadline - steady_clock::now());
    if (left <= milliseconds::zero()) throw NoAnswerError(source, limit_);
    pollfd ready{socket, POLLIN, 0};
    const milliseconds wait = pump_ ? std::min(left, kPumpInterval) : left;
    if (poll(&ready, 1, static_cast<int>(wait.count())) > 0 && !ReceiveSome(socket, received)) {
      throw IoErrorFromErrno(EIO);
    }
    Pump();
  }
}

bool ReadClient::LastHelperEnded() {
  const steady_clock::time_point deadline = steady_clock::now() + kHelperEndTime;
  while (abandoned_ && !abandoned_->Ended(kPumpInterval)) {
    if (steady_clock::now() >= deadline) return false;
    Pump();
  }
  abandoned_.reset();
  return true;
}

void ReadClient::Abandon() {
  abandoned_ = helper_->Abandon();
  helper_.reset();
  ++helpers_abandoned_;
}

std::unique_lock<std::timed_mutex> ReadClient::Lock() const {
  std::unique_lock lock(mutex_, std::defer_lock);
  while (!lock.try_lock_for(kPumpInterval)) Pump();
  return lock;
}

void ReadClient::Pump() const {
  if (pump_ && std::this_thread::get_id() == pumping_thread_) pump_();
}

}  // namespace plt
