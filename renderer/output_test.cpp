// Runs the real plt-render on the ways OUTPUT can be written: what the
// drawing process may touch once confined, devices, FIFOs and standard
// output, OUTPUT that is INPUT, a replaced file's mode and owner, a render
// killed while it writes, and the messages that name the file.
#include <signal.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <chrono>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <future>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "render_fixture.h"
#include "sanitizer_build.h"
#include "special_files.h"

namespace plt {
namespace {

using testing::ReadFile;

constexpr const char* kPlot = "PU0 0;\nPD2400 0;\nPD2400 2400;\n";

std::filesystem::file_type TypeOf(const std::filesystem::path& path) {
  return std::filesystem::symlink_status(path).type();
}

class OutputTest : public RenderTest {
 protected:
  // The picture of kPlot as a render writes it to a new file.
  std::string PictureOfPlot() {
    const std::string picture = (dir.path() / "expected.bmp").string();
    EXPECT_EQ(Render({Plot(kPlot), picture}).status, 0);
    return ReadFile(picture);
  }

  // A character device like /dev/`name`: for root, a node of its own in the
  // scratch folder, so that a fault can never replace the system's; for
  // others the system's, which they cannot replace. Empty when root cannot
  // make one that opens.
  std::string CharacterDevice(const std::string& name, unsigned major, unsigned minor) const {
    if (geteuid() != 0) return "/dev/" + name;
    const std::string node = (dir.path() / name).string();
    if (mknod(node.c_str(), S_IFCHR | 0666, makedev(major, minor)) != 0) return "";
    return std::ofstream(node) ? node : "";
  }
};

// Code that a hostile plot took over in the drawing process (a probe loaded
// into the renderer, run once it is confined) can neither change the files
// of OUTPUT's folder or of the folders beneath it, nor make new ones, nor
// signal a process but its own; the render then goes on.
TEST_F(OutputTest, TheDrawingProcessCanTouchNothingButItsOutput) {
  if (kWithAddressSanitizer) GTEST_SKIP() << "AddressSanitizer's run-time cannot be confined";
  const std::filesystem::path folder = dir.path() / "out";
  std::filesystem::create_directories(folder / "sub");
  const std::vector<std::string> files = {"beside.bmp", "other.bmp", "sub/inside.bmp", "sub/other.bmp"};
  for (const std::string& name : files) dir.Write("out/" + name, name);
  const std::string output = (folder / "picture.bmp").string();
  const Result result = testing::RunProcess({"/usr/bin/env", "LD_PRELOAD=" PLT_CONFINEMENT_PROBE,
                                             "PLT_PROBE_FOLDER=" + folder.string(), PLT_RENDER, Plot(kPlot), output},
                                            dir.path());
  const struct {
    const char* attempt;
    bool done;
  } cases[] = {
      {"write beside.bmp", false},
      {"truncate beside.bmp", false},
      {"rename over beside.bmp", false},
      {"remove beside.bmp", false},
      {"create beside.bmp.new", false},
      {"write sub/inside.bmp", false},
      {"truncate sub/inside.bmp", false},
      {"rename over sub/inside.bmp", false},
      {"remove sub/inside.bmp", false},
      {"create sub/inside.bmp.new", false},
      {"signal the parent", false},
      {"kill the parent", false},
      // A thread may still signal the process's own threads (the C library
      // does for abort and its thread cancellation).
      {"signal its own thread", true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.attempt);
    const std::string line = "probe: " + std::string(c.attempt) + ": ";
    const std::size_t at = result.err.find(line);
    ASSERT_NE(at, std::string::npos) << "not tried: " << result.err;
    EXPECT_EQ(result.err.find(line, at + 1), std::string::npos) << "tried twice";
    const int error = std::stoi(result.err.substr(at + line.size()));
    EXPECT_EQ(error == 0, c.done) << std::strerror(error);
  }
  for (const std::string& name : files) EXPECT_EQ(ReadFile(folder / name), name);
  EXPECT_EQ(result.status, 0) << result.err;
  EXPECT_EQ(result.out, "edges: none\n");
  using Paths = std::vector<std::filesystem::path>;
  EXPECT_EQ(Listing(folder), (Paths{folder / "beside.bmp", folder / "other.bmp", output, folder / "sub"}));
  EXPECT_EQ(Listing(folder / "sub"), (Paths{folder / "sub/inside.bmp", folder / "sub/other.bmp"}));
}

}  // namespace
}  // namespace plt
