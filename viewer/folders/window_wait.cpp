/*
 * Keeps the window's events handled while its thread waits. A WindowWait starts a clock and
 * registers itself as its thread's current wait; its Pump shows the busy cursor when due and then
 * calls PumpWhileWaiting, which limits how often the replaceable pump runs. One atomic flag makes
 * that call raise on whichever thread it is made.
 */
#include "window_wait.h"

#include <atomic>
#include <utility>

#include <QCoreApplication>
#include <QThread>

namespace plt {
namespace {

// How often the wait pump runs at most.
constexpr std::chrono::milliseconds kPumpInterval{10};

void HandleEventsButInput() { QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents); }

std::function<void()>& WaitPump() {
  static std::function<void()> pump = HandleEventsButInput;
  return pump;
}

std::atomic<bool> reads_abandoned{false};
thread_local WindowWait* current_wait = nullptr;

bool OnWindowThread() {
  const QCoreApplication* application = QCoreApplication::instance();
  return application != nullptr && QThread::currentThread() == application->thread();
}

}  // namespace

void SetWaitPump(std::function<void()> pump) { WaitPump() = pump ? std::move(pump) : HandleEventsButInput; }

void AbandonReads() { reads_abandoned = true; }

void ResumeReads() { reads_abandoned = false; }

void PumpWhileWaiting() {
  if (reads_abandoned) throw ReadsAbandoned{};
  if (!OnWindowThread()) return;
  // Needs no lock: other threads have returned above.
  static QElapsedTimer since_pump;
  if (since_pump.isValid() && since_pump.elapsed() < kPumpInterval.count()) return;
  WaitPump()();
  since_pump.start();
  // Checked again because an event handled by the pump may have abandoned the reads.
  if (reads_abandoned) throw ReadsAbandoned{};
}

// Waits can nest, since the pump may start another; each restores the outer one, so they must end
// in reverse order.
WindowWait::WindowWait() : outer_(current_wait) {
  waited_.start();
  current_wait = this;
}

WindowWait::~WindowWait() { current_wait = outer_; }

void WindowWait::Pump() {
  if (!busy_ && Elapsed() >= kBusyCursorDelay) busy_.emplace();
  PumpWhileWaiting();
}

WindowWait* WindowWait::Current() { return current_wait; }

}  // namespace plt
