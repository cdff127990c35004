// The application object: its title, and the one place where errors are shown.
#pragma once

#include <QApplication>

namespace plt {

inline constexpr char kApplicationTitle[] = "Plotter file viewer";

class ViewerApplication : public QApplication {
 public:
  ViewerApplication(int& argc, char** argv);

  // Dispatches the event; an error that escapes its handler ends that handler
  // and is shown in a modal error box, and the program goes on.
  bool notify(QObject* receiver, QEvent* event) override;

 private:
  static void ShowError(const char* message);
};

}  // namespace plt
