// Reads that may never answer, run with a time limit of milliseconds.
#include "answer_within.h"

#include <future>

#include <gtest/gtest.h>

#include <QTimer>

#include "plot_error.h"
#include "window_wait.h"

namespace plt {
namespace {

constexpr std::chrono::milliseconds kLimit{50};

class AnswerWithinTest : public ::testing::Test {
 protected:
  // Lets a stalled read end, so that its thread does not outlive the test.
  ~AnswerWithinTest() override { release_.set_value(); }

  // A read that blocks until the test ends, as one of a server that has gone.
  std::function<int()> StalledRead() {
    return [gate = release_.get_future().share()] {
      gate.wait();
      return 1;
    };
  }

  std::promise<void> release_;
};

TEST_F(AnswerWithinTest, GivesTheAnswerOrTheErrorOfAReadInTime) {
  EXPECT_EQ(AnswerWithin<int>([] { return 7; }, "/mnt/share", kLimit), 7);
  try {
    AnswerWithin<int>([]() -> int { throw PlotError("File not found"); }, "/mnt/share", kLimit);
    ADD_FAILURE() << "the read's error was lost";
  } catch (const PlotError& error) {
    EXPECT_STREQ(error.what(), "File not found");
  }
}

TEST_F(AnswerWithinTest, AReadThatBlocksEndsInTheMessageOfTheLimit) {
  try {
    AnswerWithin<int>(StalledRead(), "/mnt/share", kLimit);
    ADD_FAILURE() << "a stalled read answered";
  } catch (const PlotError& error) {
    EXPECT_STREQ(error.what(), "No answer from /mnt/share within 50 milliseconds");
  }
}

// The window goes on painting while it waits, once the wait lasts.
TEST_F(AnswerWithinTest, EventsAreHandledWhileWaiting) {
  bool handled = false;
  QTimer::singleShot(0, [&handled] { handled = true; });
  EXPECT_THROW(AnswerWithin<int>(StalledRead(), "/mnt/share", WindowWait::kPumpDelay + kLimit), PlotError);
  EXPECT_TRUE(handled);
}

}  // namespace
}  // namespace plt
