// Runs the window's tests inside the viewer's application object, on Qt's
// offscreen platform unless another is asked for, with the window's
// settings in a folder of their own, never the user's.
#include <gtest/gtest.h>

#include <QSettings>
#include <QTemporaryDir>

#include "viewer_application.h"

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  ::testing::InitGoogleTest(&argc, argv);
  const QTemporaryDir settings;
  QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settings.path());
  plt::ViewerApplication application(argc, argv);
  return RUN_ALL_TESTS();
}
