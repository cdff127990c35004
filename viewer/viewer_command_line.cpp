/*
 * Parses the arguments under a QCoreApplication that lives only during the call, so no display is
 * needed and the caller can create its own application object afterwards. Wrong options are
 * reported before help, and help wins over version; each of these ends with an exit status, and a
 * plain start has none.
 */
#include "viewer_command_line.h"

#include <cstdio>
#include <vector>

#include <QCommandLineParser>
#include <QCoreApplication>

namespace plt {
namespace {

void Print(std::FILE* stream, const QString& text) { std::fputs(text.toLocal8Bit().constData(), stream); }

ViewerStart UsageError(const QCommandLineParser& parser, const QString& message) {
  Print(stderr, "plt-viewer: " + message + "\n" + parser.helpText());
  return {2, {}};
}

}  // namespace

ViewerStart ReadViewerCommandLine(int argc, char** argv) {
  // The help names the program as it is installed, not by the path it was
  // started from.
  std::vector<char*> arguments(argv, argv + argc);
  char name[] = "plt-viewer";
  // Only the copied pointer changes, so the caller's argv keeps its path; argc must be at least 1
  // here.
  arguments.front() = name;
  QCoreApplication application(argc, arguments.data());
  QCommandLineParser parser;
  parser.setApplicationDescription(
      "Shows plotter files (*.plt) and saves their pictures as BMP files. With a FILE,\n"
      "the lists start in its folder with the file chosen and drawn.");
  const QCommandLineOption help({"h", "help"}, "Print this help and exit.");
  const QCommandLineOption version({"v", "version"}, "Print the version and exit.");
  parser.addOption(help);
  parser.addOption(version);
  parser.addPositionalArgument("FILE", "The plot file to show.", "[FILE]");
  if (!parser.parse(application.arguments())) return UsageError(parser, parser.errorText());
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
  // value(0) gives an empty string when no FILE was named.
  return {std::nullopt, files.value(0)};
}

}  // namespace plt
