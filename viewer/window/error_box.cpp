/*
 * Runs a handler and shows a standard exception's message in a modal box instead of letting it
 * reach the caller.
 */
#include "error_box.h"

#include <exception>

#include <QApplication>
#include <QMessageBox>

#include "error_message.h"
#include "window_wait.h"

namespace plt {
namespace {

void ShowError(const char* message) {
  QMessageBox box(QMessageBox::Critical, QApplication::applicationName(),
                  QString::fromStdString(WithFinalFullStop(message)), QMessageBox::Ok, QApplication::activeWindow());
  // A message with characters that look like markup shows them as they are.
  box.setTextFormat(Qt::PlainText);
  box.exec();
}

}  // namespace

// Exceptions of other types pass through to the caller.
void RunHandler(const std::function<void()>& handler) {
  try {
    handler();
  } catch (const ReadsAbandoned&) {
    // The window is closing: nothing is shown.
  } catch (const std::exception& error) {
    ShowError(error.what());
  }
}

}  // namespace plt
