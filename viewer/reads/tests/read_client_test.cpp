#include "read_client.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <functional>
#include <thread>

#include "helper_file.h"
#include "messages.h"
#include "temp_dir.h"

namespace plt {
namespace {

using std::chrono::milliseconds;

constexpr milliseconds kShortLimit{100};

std::vector<std::string> Sorted(std::vector<std::string> names) {
  std::sort(names.begin(), names.end());
  return names;
}

TEST(NoAnswerMessageTest, SaysTheLimit) {
  EXPECT_EQ(NoAnswerMessage("/mnt/share"), "No answer from /mnt/share within 3 seconds");
  EXPECT_EQ(NoAnswerMessage("/mnt/share", milliseconds(100)), "No answer from /mnt/share within 100 milliseconds");
}

class ReadClientTest : public ::testing::Test {
 protected:
  testing::TempDir dir_;
};

TEST_F(ReadClientTest, StatsFilesAndFolders) {
  ReadClient client(PLT_READ_HELPER);
  const std::string file = dir_.Write("a.plt", "PU0 0;\n");
  const FileStatus file_status = client.Stat(file, file);
  EXPECT_EQ(file_status.error, 0);
  EXPECT_EQ(file_status.type, FileType::kFile);
  EXPECT_EQ(file_status.size, 7u);
  EXPECT_EQ(client.Stat(dir_.path(), "dir").type, FileType::kFolder);
  EXPECT_EQ(client.Stat(dir_.path() / "missing.plt", "missing").error, ENOENT);
}

// Names that are not UTF-8 come back as the very bytes the folder holds.
TEST_F(ReadClientTest, ListsFoldersAndPlotFilesByTheirBytes) {
  dir_.Write("caf\xe9.plt", "");
  dir_.Write("b.PLT", "");
  dir_.Write("notes.txt", "");
  dir_.Write(".hidden.plt", "");
  std::filesystem::create_directory(dir_.path() / "d\xe9j\xe0");
  ReadClient client(PLT_READ_HELPER);
  const FolderEntries files = client.List(dir_.path(), EntryKind::kPlotFile, "dir");
  EXPECT_EQ(files.open_error, 0);
  EXPECT_EQ(Sorted(files.names), (std::vector<std::string>{"b.PLT", "caf\xe9.plt"}));
  EXPECT_EQ(client.List(dir_.path(), EntryKind::kFolder, "dir").names, std::vector<std::string>{"d\xe9j\xe0"});
  EXPECT_EQ(client.List(dir_.path() / "missing", EntryKind::kFolder, "missing").open_error, ENOENT);
}

TEST_F(ReadClientTest, GivesUpOnAHelperThatDoesNotAnswerAndStartsAFreshOne) {
  int pumped = 0;
  ReadClient client(PLT_STALLING_READ_HELPER, kShortLimit, [&pumped] { ++pumped; });
  const std::string file = dir_.Write("a.plt", "PU0 0;\n");
  EXPECT_EQ(testing::PlotErrorOf([&] { client.Stat("/mnt/stall-here/a.plt", "/mnt/stall-here"); }),
            "No answer from /mnt/stall-here within 100 milliseconds");
  EXPECT_GT(pumped, 0);
  EXPECT_EQ(client.Stat(file, file).size, 7u);
}

// Once its helper is abandoned, a file is not asked for again: the drive
// that held it did not answer.
TEST_F(ReadClientTest, AFileOfAnAbandonedHelperReadsNoMore) {
  ReadClient client(PLT_STALLING_READ_HELPER, kShortLimit);
  const HelperFile file(client, dir_.Write("a.plt", "PU0 0;\n"), "a.plt");
  EXPECT_NE(testing::PlotErrorOf([&] { client.Stat("/stall-here", "/"); }), "");
  char byte;
  EXPECT_EQ(testing::PlotErrorOf([&] { file.ReadAt(0, &byte, 1); }), "No answer from a.plt within 100 milliseconds");
}

TEST_F(ReadClientTest, AHelperThatEndsIsAnIoError) {
  ReadClient client("/bin/true");
  EXPECT_EQ(testing::PlotErrorOf([&] { client.Stat("/", "/"); }), "I/O error 5");
}

TEST_F(ReadClientTest, AHelperThatCannotStartIsAnError) {
  ReadClient client("/nonexistent/plt-read-helper");
  EXPECT_EQ(testing::PlotErrorOf([&] { client.Stat("/", "/"); }),
            "Cannot start /nonexistent/plt-read-helper: No such file or directory");
}

// Runs `body` in a child process and returns its exit status; fails the
// test when the child does not exit (a guard against hanging, not a
// measure of speed).
int ExitStatusInChild(const std::function<int()>& body) {
  const pid_t child = fork();
  if (child == 0) _exit(body());
  int status = -1;
  for (int tries = 0; tries < 1000; ++tries) {
    if (waitpid(child, &status, WNOHANG) == child) return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    std::this_thread::sleep_for(milliseconds(10));
  }
  kill(child, SIGKILL);
  waitpid(child, &status, 0);
  ADD_FAILURE() << "the process did not exit";
  return -1;
}

// A window whose read got no answer exits at once, its helper still
// stalled.
TEST_F(ReadClientTest, TheWindowsProcessExitsWhileItsHelperIsStalled) {
  EXPECT_EQ(ExitStatusInChild([] {
              ReadClient client(PLT_STALLING_READ_HELPER, kShortLimit);
              return testing::PlotErrorOf([&] { client.Stat("/stall-here", "/"); }).empty() ? 1 : 0;
            }),
            0);
}

// A window started without standard input (as some desktops start
// programs) hands the helper its descriptors all the same.
TEST_F(ReadClientTest, StartsTheHelperWithTheStandardDescriptorsClosed) {
  const std::string file = dir_.Write("a.plt", "PU0 0;\n");
  EXPECT_EQ(ExitStatusInChild([&file] {
              close(STDIN_FILENO);
              for (int fd = 3; fd < 16; ++fd) close(fd);
              ReadClient client(PLT_READ_HELPER);
              const HelperFile opened(client, file, file);
              char bytes[8];
              return opened.ReadAt(0, bytes, sizeof bytes) == 7 ? 0 : 1;
            }),
            0);
}

// A helper taken over by a hostile file may lie. Each lie is refused as an
// I/O error, or, where the shared buffer would be shrunk, cannot be told:
// the window reads the buffer as it was and goes on. Each case runs in a
// process of its own, so that a lie that would crash the window fails it.
TEST_F(ReadClientTest, RefusesTheLiesOfAHelper) {
  const std::string file = dir_.Write("a.plt", "PU0 0;\n");
  const auto read = [&file](ReadClient& client) {
    const HelperFile opened(client, file, file);
    char bytes[7];
    opened.ReadAt(0, bytes, sizeof bytes);
  };
  struct Case {
    const char* lie;
    std::function<void(ReadClient&)> ask;
    std::string message;
  };
  const Case cases[] = {
      {"shrink-buffer", read, ""},
      {"oversized-frame", [&file](ReadClient& client) { client.Stat(file, file); }, "I/O error 5"},
      {"oversized-count", read, "I/O error 5"},
      {"names-with-slashes", [this](ReadClient& client) { client.List(dir_.path(), EntryKind::kPlotFile, "dir"); },
       "I/O error 5"},
      {"extra-field", [&file](ReadClient& client) { client.Stat(file, file); }, "I/O error 5"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.lie);
    EXPECT_EQ(ExitStatusInChild([&c] {
                setenv("PLT_HELPER_LIE", c.lie, 1);
                ReadClient client(PLT_LYING_READ_HELPER);
                return testing::PlotErrorOf([&] { c.ask(client); }) == c.message ? 0 : 1;
              }),
              0);
  }
}

// The helper has the socket, the shared buffer and the standard output and
// error, and no other descriptor of the window's, inherited or its own.
TEST_F(ReadClientTest, TheHelperGetsNoOtherDescriptor) {
  EXPECT_EQ(ExitStatusInChild([this] {
              open("/dev/null", O_RDONLY);  // inherited, as it were, without close-on-exec
              setenv("PLT_HELPER_LIE", "descriptors", 1);
              ReadClient client(PLT_LYING_READ_HELPER);
              const FolderEntries descriptors = client.List(dir_.path(), EntryKind::kFolder, "dir");
              return Sorted(descriptors.names) == std::vector<std::string>{"0", "1", "2", "3"} ? 0 : 1;
            }),
            0);
}

}  // namespace
}  // namespace plt
