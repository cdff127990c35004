// Reads of a drive that may stop answering, done by a helper process
// (plt-read-helper) that the window can abandon. Every request is answered
// within the time limit, or raises "No answer from SOURCE within 3 seconds"
// (NoAnswerError) and the helper is killed without waiting for it; the next
// request starts a fresh helper. A late answer is never seen: it would come
// on the socket of the abandoned helper, which is closed.
//
// A helper killed while it waits in the kernel for its drive stays there
// until the drive answers. Until then every request raises the same error
// at once: no second helper is started to hang beside it, so one client,
// one drive, has at most one helper stuck.
//
// Requests may come from several threads; they are answered one at a time.
// While a request waits, the thread that made the client calls `pump`
// (such as a function that paints the window) every few milliseconds; other
// threads just wait. The pump must make no request of the client.
#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>

#include <optional>

#include "answer_limit.h"
#include "file_status.h"
#include "folder_entries.h"
#include "helper_process.h"
#include "read_protocol.h"

namespace plt {

// A file opened by one helper; it cannot be read once that helper has been
// abandoned.
struct HelperHandle {
  std::uint64_t helper = 0;  // which of the client's helpers opened it
  std::uint32_t file = 0;
};

class ReadClient {
 public:
  // `program` is the helper's path (see ReadHelperProgram); `limit` bounds
  // each request.
  explicit ReadClient(std::string program, std::chrono::milliseconds limit = kAnswerLimit,
                      std::function<void()> pump = {});
  ~ReadClient();
  ReadClient(const ReadClient&) = delete;
  ReadClient& operator=(const ReadClient&) = delete;

  // `path` and `folder` are the file system's bytes; `source` names what is
  // read in the message of a request that gets no answer.
  FileStatus Stat(const std::string& path, std::string_view source);
  FolderEntries List(const std::string& folder, EntryKind kind, std::string_view source);

  // The file operations behind HelperFile; they raise the IoError of the
  // errno that the helper met.
  HelperHandle Open(const std::string& path, std::string_view source);
  std::uint64_t Size(HelperHandle handle, std::string_view source);
  std::size_t ReadAt(HelperHandle handle, std::uint64_t offset, char* into, std::size_t size, std::string_view source);
  void Close(HelperHandle handle);

 private:
  // What `decode` takes from the answer to `request`, with the client's
  // lock held; `open_file`, when given, is the file the request is about.
  template <typename Decode>
  auto Ask(std::string_view request, std::string_view source, const Decode& decode,
           const HelperHandle* open_file = nullptr);
  std::string AwaitAnswer(int socket, std::string_view source) const;
  bool LastHelperEnded();
  void Abandon();
  std::unique_lock<std::timed_mutex> Lock() const;
  void Pump() const;

  const std::string program_;
  const std::chrono::milliseconds limit_;
  const std::function<void()> pump_;
  const std::thread::id pumping_thread_ = std::this_thread::get_id();
  mutable std::timed_mutex mutex_;
  std::unique_ptr<HelperProcess> helper_;     // none before the first request and after an abandonment
  std::optional<AbandonedHelper> abandoned_;  // the last helper abandoned, until it has ended
  std::uint64_t helpers_abandoned_ = 0;       // numbers the helpers: files record which opened them
};

}  // namespace plt
