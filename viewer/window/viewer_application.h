// The application object, named with the application's title, speaking the
// user's language in Qt's own dialogs and buttons.
#pragma once

#include <memory>

#include <QApplication>
#include <QLocale>
#include <QTranslator>

namespace plt {

inline constexpr char kApplicationTitle[] = "Plotter file viewer";

// Qt's own translations (qtbase) for `locale`, from Qt's translations
// folder; null when there are none for it.
std::unique_ptr<QTranslator> QtTranslations(const QLocale& locale);

class ViewerApplication : public QApplication {
 public:
  ViewerApplication(int& argc, char** argv);

 private:
  std::unique_ptr<QTranslator> qt_translations_;
};

}  // namespace plt
