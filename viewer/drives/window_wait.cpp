/*
 * Lets a long wait handle window events from inside the reading code. A WindowWait registers
 * itself as its thread's current wait, and PumpWhileWaiting, called between reads, measures that
 * wait to decide when to pump and show the cursor. The abandon flag is atomic because it is
 * checked on whichever thread reads.
 */
#include "window_wait.h"

#include <atomic>

#include <QCoreApplication>
#include <QThread>

namespace plt {
namespace {

// How often the handler pumps at most.
constexpr std::chrono::milliseconds kPumpInterval{10};

class DefaultWaitHandler final : public WaitHandler {
 public:
  void Pump() override { QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents); }
};

DefaultWaitHandler default_handler;
WaitHandler* wait_handler = &default_handler;
std::atomic<bool> reads_abandoned{false};
thread_local WindowWait* current_wait = nullptr;

bool OnWindowThread() {
  const QCoreApplication* application = QCoreApplication::instance();
  return application != nullptr && QThread::currentThread() == application->thread();
}

}  // namespace

void SetWaitHandler(WaitHandler* handler) { wait_handler = handler != nullptr ? handler : &default_handler; }

void AbandonReads() { reads_abandoned = true; }

void ResumeReads() { reads_abandoned = false; }

void PumpWhileWaiting() {
  if (reads_abandoned) throw ReadsAbandoned{};
  WindowWait* const wait = current_wait;
  if (wait == nullptr || !OnWindowThread()) return;
  const std::chrono::milliseconds elapsed = wait->Elapsed();
  if (elapsed < WindowWait::kPumpDelay) return;
  if (!wait->busy_ && elapsed >= WindowWait::kBusyCursorDelay) wait->busy_.emplace();
  static QElapsedTimer since_pump;
  if (since_pump.isValid() && since_pump.elapsed() < kPumpInterval.count()) return;
  wait_handler->Pump();
  // Timed from the pump's end, so that a slow pump is not followed at once by another.
  since_pump.start();
  // The events just handled may have abandoned the reads.
  if (reads_abandoned) throw ReadsAbandoned{};
}

WindowWait::WindowWait() : outer_(current_wait) {
  waited_.start();
  current_wait = this;
}

WindowWait::~WindowWait() {
  // Waits nest, so they must end in reverse order of their making.
  current_wait = outer_;
  busy_.reset();
}

}  // namespace plt
