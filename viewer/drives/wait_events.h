// What the window does while its thread waits for a read or a long redraw
// (WindowWait): it handles its events, so that it paints and can be closed,
// but gives its controls no input from the user other than the Exit
// button's. A click or a key given meanwhile is held until the handler that
// waited has ended, its error box closed, and then acts as if just given;
// pointer moves, wheel turns and drags are dropped.
#pragma once

#include <memory>
#include <utility>
#include <vector>

#include <QObject>
#include <QPointer>

#include "window_wait.h"

class QWidget;

namespace plt {

class WaitEvents : public QObject, public WaitHandler {
 public:
  // Becomes the wait handler, for as long as it lives; `exit_button` still
  // takes input during waits.
  explicit WaitEvents(QWidget* exit_button);
  ~WaitEvents() override;

  void Pump() override;

  // Gives the controls the input held during the waits. Called once no
  // handler runs, so that the input never acts under a handler's error box:
  // each action then runs a handler of its own, one after the other.
  void ReplayHeldInput();

 protected:
  bool eventFilter(QObject* receiver, QEvent* event) override;

 private:
  QWidget* const exit_button_;
  bool pumping_ = false;
  std::vector<std::pair<QPointer<QObject>, std::unique_ptr<QEvent>>> deferred_;
};

}  // namespace plt
