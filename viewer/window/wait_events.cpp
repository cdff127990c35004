#include "wait_events.h"

#include <QApplication>
#include <QEvent>
#include <QWidget>

#include "window_wait.h"

namespace plt {
namespace {

// Input that a user gives a widget; events for a window as a whole (its
// painting, its closing) are not among them.
bool IsUserInput(const QEvent& event) {
  switch (event.type()) {
    case QEvent::ContextMenu:
    case QEvent::DragEnter:
    case QEvent::DragMove:
    case QEvent::Drop:
    case QEvent::Shortcut:
    case QEvent::ShortcutOverride:
      return true;
    default:
      return event.isInputEvent();
  }
}

}  // namespace

WaitEvents::WaitEvents(QWidget* exit_button) : QObject(exit_button), exit_button_(exit_button) {
  QApplication::instance()->installEventFilter(this);
  SetWaitPump([this] { Pump(); });
}

WaitEvents::~WaitEvents() { SetWaitPump(nullptr); }

// Input reaches a widget after it has reached the widget's window, which
// passes it on: the window is let through, its widgets are not, but for the
// Exit button. Shortcuts act from the window, so they are stopped there.
bool WaitEvents::eventFilter(QObject* receiver, QEvent* event) {
  if (!pumping_ || !IsUserInput(*event)) return false;
  if (event->type() == QEvent::Shortcut) return true;
  auto* widget = qobject_cast<QWidget*>(receiver);
  return widget != nullptr && widget != exit_button_ && !exit_button_->isAncestorOf(widget);
}

void WaitEvents::Pump() {
  pumping_ = true;
  QCoreApplication::processEvents();
  pumping_ = false;
}

}  // namespace plt
