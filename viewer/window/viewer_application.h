// The application object, named with the application's title.
#pragma once

#include <QApplication>

namespace plt {

inline constexpr char kApplicationTitle[] = "Plotter file viewer";

class ViewerApplication : public QApplication {
 public:
  ViewerApplication(int& argc, char** argv);
};

}  // namespace plt
