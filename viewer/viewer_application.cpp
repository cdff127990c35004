/*
 * Hands the arguments to QApplication, then gives the application its title.
 */
#include "viewer_application.h"

namespace plt {

ViewerApplication::ViewerApplication(int& argc, char** argv) : QApplication(argc, argv) {
  setApplicationName(kApplicationTitle);
}

}  // namespace plt
