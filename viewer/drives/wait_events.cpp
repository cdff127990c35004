#include "wait_events.h"

#include <QApplication>
#include <QEvent>
#include <QWidget>

namespace plt {
namespace {

// Input that acts once the wait is over.
bool IsDeferred(QEvent::Type type) {
  switch (type) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::Shortcut:
      return true;
    default:
      return false;
  }
}

// Input of no use after the wait; events for a window as a whole (its
// painting, its closing) are not among them.
bool IsDropped(const QEvent& event) {
  switch (event.type()) {
    case QEvent::ContextMenu:
    case QEvent::DragEnter:
    case QEvent::DragMove:
    case QEvent::Drop:
      return true;
    default:
      return event.isInputEvent();
  }
}

}  // namespace

WaitEvents::WaitEvents(QWidget* exit_button) : QObject(exit_button), exit_button_(exit_button) {
  QApplication::instance()->installEventFilter(this);
  SetWaitHandler(this);
}

WaitEvents::~WaitEvents() { SetWaitHandler(nullptr); }

void WaitEvents::Pump() {
  pumping_ = true;
  QCoreApplication::processEvents();
  pumping_ = false;
}

void WaitEvents::ReplayHeldInput() {
  for (auto& [receiver, event] : std::exchange(deferred_, {})) {
    if (receiver) QCoreApplication::postEvent(receiver, event.release());
  }
}

// Input reaches a widget after it has reached the widget's window, which
// passes it on: the window is let through, its widgets are held, but for
// the Exit button. Shortcuts act from the window's shortcut map, so they
// are held at their shortcut objects.
bool WaitEvents::eventFilter(QObject* receiver, QEvent* event) {
  if (!pumping_) return false;
  const auto* widget = qobject_cast<QWidget*>(receiver);
  const bool for_a_control = widget != nullptr || event->type() == QEvent::Shortcut;
  if (!for_a_control || widget == exit_button_ || (widget && exit_button_->isAncestorOf(widget))) return false;
  if (IsDeferred(event->type())) {
    deferred_.emplace_back(receiver, event->clone());
    return true;
  }
  return IsDropped(*event);
}

}  // namespace plt
