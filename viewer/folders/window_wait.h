// How the window's thread waits for reads of drives that may be slow or stop
// answering: it handles the window's events meanwhile, through the wait pump
// that the window sets, so that the window paints and can be closed. Once
// the window is closing (AbandonReads), every read and every wait raises
// ReadsAbandoned, so that what the window was doing ends at once.
#pragma once

#include <chrono>
#include <functional>
#include <optional>

#include <QElapsedTimer>

#include "busy_cursor.h"

namespace plt {

// Raised by reads and waits once the window has abandoned them. It is no
// error: nothing shows it, and no handler of errors stops it.
struct ReadsAbandoned {};

// Sets what the window's thread does while it waits; by default (and for an
// empty `pump`) it handles the events other than the user's input.
void SetWaitPump(std::function<void()> pump);

// From now on, every read and every wait raises ReadsAbandoned, until
// ResumeReads.
void AbandonReads();
void ResumeReads();

// On the window's thread, runs the wait pump (at most every few
// milliseconds); on any thread, raises ReadsAbandoned once reads are
// abandoned.
void PumpWhileWaiting();

// One wait of the window's thread: Pump runs the wait pump, and once the
// wait has lasted long enough to notice, the busy cursor shows until the
// wait ends. Answers quicker than that come without it, so that it never
// flickers.
class WindowWait {
 public:
  static constexpr std::chrono::milliseconds kBusyCursorDelay{250};

  WindowWait();
  ~WindowWait();
  WindowWait(const WindowWait&) = delete;
  WindowWait& operator=(const WindowWait&) = delete;

  std::chrono::milliseconds Elapsed() const { return std::chrono::milliseconds(waited_.elapsed()); }
  void Pump();

  // The wait of the window's thread under way, or none.
  static WindowWait* Current();

 private:
  QElapsedTimer waited_;
  std::optional<BusyCursor> busy_;
  WindowWait* outer_;
};

}  // namespace plt
