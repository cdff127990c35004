/*
 * Polls a condition and pumps between polls; the condition is asked before the clock, so an answer
 * already there wins over the limit.
 */
#include "answer_within.h"

#include "file_names.h"
#include "window_wait.h"

namespace plt {

void AwaitAnswer(const std::function<bool()>& answered, const QString& source, std::chrono::milliseconds limit) {
  WindowWait wait;
  while (!answered()) {
    if (wait.Elapsed() >= limit) throw NoAnswerError(DisplayName(source).toStdString(), limit);
    PumpWhileWaiting();
  }
}

}  // namespace plt
