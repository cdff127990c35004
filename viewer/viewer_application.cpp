#include "viewer_application.h"

#include <exception>

#include <QMessageBox>

#include "error_message.h"

namespace plt {

ViewerApplication::ViewerApplication(int& argc, char** argv) : QApplication(argc, argv) {
  setApplicationName(kApplicationTitle);
  // Names the desktop entry, so that the desktop shows the window with its icon.
  setDesktopFileName(PLT_APPLICATION_ID);
}

bool ViewerApplication::notify(QObject* receiver, QEvent* event) {
  try {
    return QApplication::notify(receiver, event);
  } catch (const std::exception& error) {
    ShowError(error.what());
    return false;
  }
}

void ViewerApplication::ShowError(const char* message) {
  QMessageBox box(QMessageBox::Critical, applicationName(), QString::fromStdString(WithFinalFullStop(message)),
                  QMessageBox::Ok, activeWindow());
  box.setTextFormat(Qt::PlainText);
  box.exec();
}

}  // namespace plt
