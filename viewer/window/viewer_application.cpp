#include "viewer_application.h"

#include <QLibraryInfo>

namespace plt {

std::unique_ptr<QTranslator> QtTranslations(const QLocale& locale) {
  auto translations = std::make_unique<QTranslator>();
  if (!translations->load(locale, "qtbase", "_", QLibraryInfo::path(QLibraryInfo::TranslationsPath))) return nullptr;
  return translations;
}

ViewerApplication::ViewerApplication(int& argc, char** argv)
    : QApplication(argc, argv), qt_translations_(QtTranslations(QLocale::system())) {
  setApplicationName(kApplicationTitle);
  // Names the desktop entry, so that the desktop shows the window with its icon.
  setDesktopFileName(PLT_APPLICATION_ID);
  if (qt_translations_) installTranslator(qt_translations_.get());
}

}  // namespace plt
