#include "text_file.h"

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "plot_error.h"
#include "plot_line.h"
#include "temp_dir.h"

namespace plt {
namespace {

using namespace std::string_literals;
using Lines = std::vector<std::string>;

Lines ReadAll(TextFile& file) {
  Lines lines;
  while (!file.Eof()) lines.emplace_back(file.ReadLine());
  return lines;
}

Lines ReadContent(const std::string& content, TextFile::LineFilter filter = nullptr) {
  testing::TempDir dir;
  TextFile file(dir.Write("lines.plt", content), filter);
  return ReadAll(file);
}

TEST(TextFileTest, SplitsLines) {
  const struct {
    std::string content;
    Lines lines;
  } cases[] = {
      {"", {}},
      {"A", {"A"}},
      {"A\n", {"A"}},  // a final line break gives no extra empty line
      {"A\nB", {"A", "B"}},
      {"A\r\nB\r\n", {"A", "B"}},
      {"\n", {""}},
      {"\n\n", {"", ""}},
      {"A\rB\rC\r", {"ABC"}},  // lone CRs are dropped: one long line
      {"A\r\r\nB", {"A", "B"}},
      {"A\r", {"A"}},
      {"A\n\r", {"A", ""}},
      {"A\0B\n"s, {"A\0B"s}},  // 0x00 is an ordinary byte here
  };
  for (const auto& c : cases) EXPECT_EQ(ReadContent(c.content), c.lines) << c.content;
}

TEST(TextFileTest, StopsAtTheEndOfFileByte) {
  const struct {
    std::string content;
    Lines lines;
  } cases[] = {
      {"\x1A", {}},
      {"A\n\x1A", {"A"}},
      {"A\n\x1A" "B\n", {"A"}},  // at the start of a line it ends the input
      {"AB\x1A" "cd\nEF\n", {"AB", "EF"}},  // inside a line it ends the line's text
      {"AB\x1A\nCD", {"AB", "CD"}},
      {"AB\x1A\r\nCD", {"AB", "CD"}},
      {"AB\x1A" "cd\x1A" "ef\nGH", {"AB"}},  // a second one on the same line ends the input
      {"AB\x1A" "cd\r\x1A\nGH", {"AB"}},
      {"\r\x1A" "A\nB", {"", "B"}},  // after a dropped CR it is inside the line
  };
  for (const auto& c : cases) EXPECT_EQ(ReadContent(c.content), c.lines) << c.content;
}

TEST(TextFileTest, JoinsLinesAcrossReadBlocks) {
  const std::string long_line(TextFile::kBlockSize - 1, 'A');
  // The CR of a CR LF is the last byte of the first block.
  EXPECT_EQ(ReadContent(long_line + "\r\nB"), (Lines{long_line, "B"}));
  // A 0x1A as the first byte of a block behaves as anywhere else.
  const std::string block_line(TextFile::kBlockSize, 'A');
  EXPECT_EQ(ReadContent(block_line + "\x1A" "x\nB"), (Lines{block_line, "B"}));
  EXPECT_EQ(ReadContent(block_line + "\nB"), (Lines{block_line, "B"}));
  const std::string two_blocks = long_line + "\r" + long_line + "\r";
  EXPECT_EQ(ReadContent(two_blocks + "\nC"), (Lines{long_line + long_line, "C"}));
}

TEST(TextFileTest, KeepsOnlyTheHeadOfLinesTheFilterRejects) {
  const std::string junk(3 * TextFile::kBlockSize, 'x');
  EXPECT_EQ(ReadContent("IN" + junk + "\nPD1 2;\nP\rD3 4;\n", IsMoveHead),
            (Lines{"IN", "PD1 2;", "PD3 4;"}));
  EXPECT_EQ(ReadContent("PD" + junk + "\n", IsMoveHead), (Lines{"PD" + junk}));
}

std::string OpenError(const std::string& path) {
  try {
    TextFile file(path);
    return "";
  } catch (const IoError& error) {
    return error.what();
  }
}

TEST(TextFileTest, ReportsFilesThatCannotBeRead) {
  testing::TempDir dir;
  const std::string file = dir.Write("plot.plt", "PD1 2;\n");
  const std::string fifo = (dir.path() / "fifo.plt").string();
  ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
  const std::string loop = (dir.path() / "loop.plt").string();
  std::filesystem::create_symlink(loop, loop);
  const std::string socket_path = (dir.path() / "socket.plt").string();
  const int socket_fd = socket(AF_UNIX, SOCK_STREAM, 0);
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  socket_path.copy(address.sun_path, sizeof(address.sun_path) - 1);
  ASSERT_EQ(bind(socket_fd, reinterpret_cast<sockaddr*>(&address), sizeof(address)), 0);

  const struct {
    std::string path;
    std::string message;
  } cases[] = {
      {(dir.path() / "missing.plt").string(), "File not found"},
      {"", "File not found"},
      {dir.path().string(), "File access denied"},  // a directory is no plot
      {fifo, "File access denied"},                 // and a FIFO must not block
      {socket_path, "File access denied"},
      {"/dev/null", "File access denied"},
      {file + "/inside.plt", "Invalid filename"},
      {loop, "Invalid filename"},
      {(dir.path() / std::string(4000, 'n')).string(), "Invalid filename"},
  };
  for (const auto& c : cases) EXPECT_EQ(OpenError(c.path), c.message) << c.path;
  close(socket_fd);
}

}  // namespace
}  // namespace plt
