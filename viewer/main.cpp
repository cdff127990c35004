// plt-viewer: a window that shows plotter files and saves their pictures.
#include "form1.h"
#include "viewer_application.h"

int main(int argc, char* argv[]) {
  plt::ViewerApplication application(argc, argv);
  plt::TForm1 Form1;
  Form1.show();
  return application.exec();
}
