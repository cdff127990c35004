// Runs the window's tests inside the viewer's application object, on Qt's
// offscreen platform unless another is asked for.
#include <gtest/gtest.h>

#include "viewer_application.h"

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  ::testing::InitGoogleTest(&argc, argv);
  plt::ViewerApplication application(argc, argv);
  return RUN_ALL_TESTS();
}
