// plt-viewer: a window that shows plotter files and saves their pictures.
// Its command line: plt-viewer [FILE], --help, --version.
#include <cstdio>
#include <optional>
#include <string_view>
#include <vector>

#include <QCommandLineParser>
#include <QCoreApplication>

#include "file_names.h"
#include "form1.h"
#include "plot_file_patterns.h"
#include "viewer_application.h"

namespace {

struct ViewerStart {
  // Set when the program ends here, with this exit status.
  std::optional<int> exit_status;
  // The plot file to show at start; empty for none.
  QString file;
};

// The names the file list shows: "*.plt, *.hpgl, ...".
QString PlotFilePatterns() {
  QStringList patterns;
  for (const std::string_view pattern : plt::kPlotFilePatterns) {
    patterns.append(QString::fromLatin1(pattern.data(), static_cast<qsizetype>(pattern.size())));
  }
  return patterns.join(", ");
}

void Print(std::FILE* stream, const QString& text) { std::fputs(text.toLocal8Bit().constData(), stream); }

// The arguments as the system gave them, every byte kept, so that a FILE
// whose name is not valid UTF-8 opens all the same.
QStringList ArgumentsOf(int argc, char** argv) {
  QStringList arguments{"plt-viewer"};  // the program name, which parsing skips
  for (int i = 1; i < argc; ++i) arguments.append(plt::DecodedName(QByteArray(argv[i])));
  return arguments;
}

ViewerStart UsageError(const QCommandLineParser& parser, const QString& message) {
  Print(stderr, "plt-viewer: " + message + "\n" + parser.helpText());
  return {2, {}};
}

// Reads the command line before any window exists, so that it works without
// a display. Prints the help or the version (exit status 0), or a usage error
// with the usage to stderr (exit status 2).
ViewerStart ReadViewerCommandLine(int argc, char** argv) {
  // The help names the program as it is installed, not by the path it was
  // started from.
  std::vector<char*> arguments(argv, argv + argc);
  char name[] = "plt-viewer";
  arguments.front() = name;
  QCoreApplication application(argc, arguments.data());
  QCommandLineParser parser;
  parser.setApplicationDescription(
      "Shows pen-plotter files, in the line format of PU and PD moves or in the\n"
      "plotter language HP-GL and HP-GL/2, and saves their pictures as BMP files.\n"
      "The file list shows the files named " +
      PlotFilePatterns() +
      ", in any case.\n"
      "With a FILE, the lists start in its folder with the file chosen and drawn.");
  const QCommandLineOption help({"h", "help"}, "Print this help and exit.");
  const QCommandLineOption version({"v", "version"}, "Print the version and exit.");
  parser.addOption(help);
  parser.addOption(version);
  parser.addPositionalArgument("FILE", "The plot file to show.", "[FILE]");
  if (!parser.parse(ArgumentsOf(argc, argv))) return UsageError(parser, parser.errorText());
  if (parser.isSet(help)) {
    Print(stdout, parser.helpText());
    return {0, {}};
  }
  if (parser.isSet(version)) {
    Print(stdout, QStringLiteral("plt-viewer %1\n").arg(PLT_VERSION));
    return {0, {}};
  }
  const QStringList files = parser.positionalArguments();
  if (files.size() > 1) return UsageError(parser, "Takes one FILE at most.");
  return {std::nullopt, files.value(0)};
}

}  // namespace

int main(int argc, char* argv[]) {
  const ViewerStart start = ReadViewerCommandLine(argc, argv);
  if (start.exit_status) return *start.exit_status;
  plt::ViewerApplication application(argc, argv);
  plt::TForm1 Form1;
  Form1.ShowAndOpen(start.file);
  return application.exec();
}
