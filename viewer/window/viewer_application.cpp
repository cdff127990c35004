#include "viewer_application.h"

namespace plt {

ViewerApplication::ViewerApplication(int& argc, char** argv) : QApplication(argc, argv) {
  setApplicationName(kApplicationTitle);
  // Names the desktop entry, so that the desktop shows the window with its icon.
  setDesktopFileName(PLT_APPLICATION_ID);
}

}  // namespace plt
