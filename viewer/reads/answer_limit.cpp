/*
 * Words the message for a read that ran out of time.
 */
#include "answer_limit.h"

namespace plt {

std::string NoAnswerMessage(std::string_view source, std::chrono::milliseconds limit) {
  // 3000 ms reads "3 seconds", while 1500 ms stays "1500 milliseconds" rather than being rounded.
  const bool whole_seconds = limit.count() % 1000 == 0;
  const std::string span = whole_seconds ? std::to_string(limit.count() / 1000) + " seconds"
                                         : std::to_string(limit.count()) + " milliseconds";
  return "No answer from " + std::string(source) + " within " + span;
}

}  // namespace plt
