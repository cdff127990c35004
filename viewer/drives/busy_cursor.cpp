#include "busy_cursor.h"

#include <QCursor>
#include <QGuiApplication>

namespace plt {

// The cursor goes out to the window system at once, so it shows also while
// the thread stays busy and paints nothing.
BusyCursor::BusyCursor() { QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor)); }

BusyCursor::~BusyCursor() { QGuiApplication::restoreOverrideCursor(); }

}  // namespace plt
