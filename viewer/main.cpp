// plt-viewer: a window that shows plotter files and saves their pictures.
#include <QTimer>

#include "error_box.h"
#include "form1.h"
#include "viewer_application.h"
#include "viewer_command_line.h"

int main(int argc, char* argv[]) {
  const plt::ViewerStart start = plt::ReadViewerCommandLine(argc, argv);
  if (start.exit_status) return *start.exit_status;
  plt::ViewerApplication application(argc, argv);
  plt::TForm1 Form1;
  Form1.show();
  if (!start.file.isEmpty()) {
    // From the message loop, with the window shown, as the first handler.
    QTimer::singleShot(0, &Form1, [&Form1, &start] { plt::RunHandler([&] { Form1.OpenFile(start.file); }); });
  }
  return application.exec();
}
