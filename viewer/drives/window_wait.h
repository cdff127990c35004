// How the window's thread waits for reads of drives that may be slow or stop
// answering, and for long redraws: once a wait has lasted a moment, the
// thread handles the window's events between reads, through the window's
// wait handler, so that the window paints and can be closed. Once the window
// is closing (AbandonReads), every read and every wait raises
// ReadsAbandoned, so that what the window was doing ends at once.
#pragma once

#include <chrono>
#include <optional>

#include <QElapsedTimer>

#include "busy_cursor.h"

namespace plt {

// Raised by reads and waits once the window has abandoned them. It is no
// error: nothing shows it, and no handler of errors stops it.
struct ReadsAbandoned {};

// What the window does during its waits. By default it handles the events
// other than the user's input, which wait for the end of the wait.
class WaitHandler {
 public:
  virtual ~WaitHandler() = default;
  // Handles the events that have come.
  virtual void Pump() = 0;
};

// Sets the window's handler; none restores the default.
void SetWaitHandler(WaitHandler* handler);

// From now on, every read and every wait raises ReadsAbandoned, until
// ResumeReads.
void AbandonReads();
void ResumeReads();

// Between the reads of a wait: on any thread, raises ReadsAbandoned once
// reads are abandoned; on the window's thread, in a wait that has lasted a
// moment, runs the handler's Pump every few milliseconds, and once the wait
// has lasted long enough to notice, shows the busy cursor until it ends.
// Elsewhere it does nothing, so that a short wait takes no input early.
void PumpWhileWaiting();

// One wait of the window's thread, from its making to its end.
class WindowWait {
 public:
  static constexpr std::chrono::milliseconds kPumpDelay{50};
  static constexpr std::chrono::milliseconds kBusyCursorDelay{250};

  WindowWait();
  ~WindowWait();
  WindowWait(const WindowWait&) = delete;
  WindowWait& operator=(const WindowWait&) = delete;

  std::chrono::milliseconds Elapsed() const { return std::chrono::milliseconds(waited_.elapsed()); }

 private:
  friend void PumpWhileWaiting();

  QElapsedTimer waited_;
  std::optional<BusyCursor> busy_;
  WindowWait* const outer_;
};

}  // namespace plt
