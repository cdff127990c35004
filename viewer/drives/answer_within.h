// Reads of the file system that may never answer: the read runs on a thread
// of its own while the window's thread waits for it (WindowWait), up to a
// time limit.
#pragma once

#include <chrono>
#include <exception>
#include <functional>
#include <future>
#include <memory>
#include <thread>

#include <QString>

#include "answer_limit.h"

namespace plt {

// Waits until `answered` (which may block for a few milliseconds) says yes,
// as a WindowWait. Raises the message that `source` (a drive or folder) did
// not answer within `limit`.
void AwaitAnswer(const std::function<bool()>& answered, const QString& source, std::chrono::milliseconds limit);

// The result of `read` (or its error), run on a thread of its own. When
// `source` does not answer within `limit`, raises that message; the thread
// may stay blocked in the read, and its late answer is dropped.
template <typename Result>
Result AnswerWithin(std::function<Result()> read, const QString& source,
                    std::chrono::milliseconds limit = kAnswerLimit) {
  auto promise = std::make_shared<std::promise<Result>>();
  std::future<Result> answer = promise->get_future();
  std::thread([promise, read = std::move(read)] {
    try {
      promise->set_value(read());
    } catch (...) {
      promise->set_exception(std::current_exception());
    }
  }).detach();
  AwaitAnswer([&answer] { return answer.wait_for(std::chrono::milliseconds(10)) == std::future_status::ready; }, source,
              limit);
  return answer.get();
}

}  // namespace plt
