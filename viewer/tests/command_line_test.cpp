// The real plt-viewer's command line, with no display and an empty
// environment: help, version and usage errors end the program at once.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "process.h"
#include "temp_dir.h"

namespace plt {
namespace {

testing::ProcessResult RunViewer(const std::vector<std::string>& arguments, const testing::TempDir& dir) {
  std::vector<std::string> command = {"/usr/bin/env", "-i", PLT_VIEWER};
  command.insert(command.end(), arguments.begin(), arguments.end());
  return testing::RunProcess(command, dir.path());
}

TEST(ViewerCommandLineTest, PrintsHelpAndVersionWithoutADisplay) {
  const testing::TempDir dir;
  for (const char* help : {"--help", "-h"}) {
    const testing::ProcessResult result = RunViewer({help}, dir);
    EXPECT_EQ(result.status, 0) << help;
    EXPECT_NE(result.out.find("[options] [FILE]"), std::string::npos) << result.out;
    // The names of the package's media type, which the file list shows.
    EXPECT_NE(result.out.find("*.plt, *.hpgl, *.hgl, *.hpg, in any case"), std::string::npos) << result.out;
    EXPECT_EQ(result.err, "");
  }
  const testing::ProcessResult version = RunViewer({"--version"}, dir);
  EXPECT_EQ(version.status, 0);
  EXPECT_EQ(version.out.rfind("plt-viewer ", 0), 0u) << version.out;
}

TEST(ViewerCommandLineTest, RejectsWrongCommandLinesWithTheUsage) {
  const testing::TempDir dir;
  const struct {
    std::vector<std::string> arguments;
    std::string message;
  } cases[] = {
      {{"--bogus"}, "plt-viewer: Unknown option 'bogus'.\n"},
      {{"a.plt", "b.plt"}, "plt-viewer: Takes one FILE at most.\n"},
  };
  for (const auto& c : cases) {
    const testing::ProcessResult result = RunViewer(c.arguments, dir);
    EXPECT_EQ(result.status, 2) << c.message;
    EXPECT_EQ(result.out, "");
    EXPECT_EQ(result.err.rfind(c.message + "Usage: ", 0), 0u) << result.err;
  }
}

}  // namespace
}  // namespace plt
