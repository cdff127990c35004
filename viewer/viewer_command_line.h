// The viewer's command line: plt-viewer [FILE], --help, --version.
#pragma once

#include <optional>

#include <QString>

namespace plt {

struct ViewerStart {
  // Set when the program ends here, with this exit status.
  std::optional<int> exit_status;
  // The plot file to show at start; empty for none.
  QString file;
};

// Reads the command line before any window exists, so that it works without
// a display. Prints the help or the version (exit status 0), or a usage error
// with the usage to stderr (exit status 2).
ViewerStart ReadViewerCommandLine(int argc, char** argv);

}  // namespace plt
