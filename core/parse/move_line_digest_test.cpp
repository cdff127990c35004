#include "move_line_digest.h"

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "digested.h"
#include "messages.h"
#include "move_texts.h"
#include "plot_line.h"
#include "temp_dir.h"
#include "text_file.h"

namespace plt {
namespace {

using namespace std::string_literals;
using testing::InvalidMessage;

// The command of a move line, its coordinates as bits, or its message.
std::string Outcome(std::string_view line) {
  TPlotCommand command;
  std::string error = testing::PlotErrorOf([&] { command = ParseMoveByRule(line); });
  if (!error.empty()) return error;
  std::uint64_t x;
  std::uint64_t y;
  std::memcpy(&x, &command.X, sizeof x);
  std::memcpy(&y, &command.Y, sizeof y);
  return (command.PenUp ? "PU " : "PD ") + std::to_string(x) + " " + std::to_string(y);
}

const std::size_t kLong = 3 * kKeptDigits;

// Long move lines, each with the outcome of reading it whole, the reference.
const std::vector<std::string>& LongLines() {
  static const std::vector<std::string> lines = [] {
    const std::string zeros(kLong, '0');
    const std::string blanks(kLong, ' ');
    return std::vector<std::string>{
        "PD" + std::string(kLong, '\0'),                    // no blank: the X text is empty
        "PD" + std::string(kLong, '1') + " 2;",             // X beyond the range, quoted by its ends
        "PD1 " + std::string(kLong, '2') + ";",             // the same for Y
        "PD1 " + zeros + "2",                               // no terminator: the last digit stays
        "PU" + zeros + "5 7;",                              //
        "PU" + blanks,                                      // a blank right after the letters
        "PD5" + blanks + "6;",                              // Y keeps every later blank
        "PD5 6" + blanks + "x",                             //
        "PD5 6" + blanks + "7",                             //
        "PD5" + std::string(kLong, '\0') + " 6;",           // the X text ends at its 0x00
        "PD" + std::string(kLong, 'x'),                     //
        "PD1e3 -" + zeros + ".5e-1;",                       //
        "PD9007199254740993.00048828125" + zeros + "1 2;",  // the digit far behind decides X
        "PD1,5 " + std::string(150, '9') + "x" + blanks + ";",
        "PD1.5 2" + blanks + ";",
    };
  }();
  return lines;
}

TEST(MoveLineDigestTest, GivesEachLongLineTheOutcomeOfTheWholeLine) {
  for (const std::string& line : LongLines()) {
    const std::string expected = Outcome(line);
    for (const std::size_t piece : {std::size_t{1}, std::size_t{5}, std::size_t{4096}, line.size()}) {
      const std::string short_line = testing::Digested<MoveLineDigest>(line, piece);
      EXPECT_EQ(Outcome(short_line), expected)
          << ::testing::PrintToString(line.substr(0, 30)) << ", pieces of " << piece;
      EXPECT_LE(short_line.size(), 2 * kKeptDigits + 64);
    }
  }
  EXPECT_EQ(Outcome(testing::Digested<MoveLineDigest>(LongLines()[0], 99)), InvalidMessage(""));
  EXPECT_EQ(Outcome(testing::Digested<MoveLineDigest>(LongLines()[1], 99)),
            InvalidMessage(std::string(100, '1') + "..." + std::string(100, '1')));
}

// The text layer hands the long lines of a file to the digest as they cross
// its read blocks; every line reads as the whole line does.
TEST(MoveLineDigestTest, TheTextLayerReadsLongMoveLinesAsWholeLines) {
  std::string content;
  std::vector<std::string> lines;
  for (const std::string& line : LongLines()) {
    // The NUL of the first line would end the texts of the line before it.
    if (line.find('\0') != std::string::npos) continue;
    const std::string padding(TextFile::kBlockSize - content.size() % TextFile::kBlockSize - 3, 'x');
    for (const std::string& next : {"IN" + padding, line}) {
      content += next + "\r\n";
      lines.push_back(next);
    }
  }
  testing::TempDir dir;
  TextFile file(dir.Write("long.plt", content), IsMoveHead);
  std::size_t next = 1;
  file.ForEachLine([&](std::string_view line) {
    if (!StartsMove(line.substr(0, 2))) return;
    ASSERT_LT(next, lines.size());
    EXPECT_EQ(Outcome(line), Outcome(lines[next])) << ::testing::PrintToString(lines[next].substr(0, 30));
    next += 2;
  });
  EXPECT_EQ(next, lines.size() + 1);
}

// The address space the process has mapped now.
std::uint64_t MappedBytes() {
  std::ifstream statm("/proc/self/statm");
  std::uint64_t pages = 0;
  statm >> pages;
  return pages * static_cast<std::uint64_t>(sysconf(_SC_PAGESIZE));
}

#if defined(__SANITIZE_ADDRESS__)
constexpr bool kAddressSanitizer = true;
#else
constexpr bool kAddressSanitizer = false;
#endif

// A file of "PD" and then 4 GiB of zero bytes, which takes no room on disk,
// is read in a child process whose address space may grow by 64 MiB only.
TEST(MoveLineDigestTest, ReadsAHugeLineInBoundedMemory) {
  if (kAddressSanitizer) GTEST_SKIP() << "AddressSanitizer maps more than the limit";
  testing::TempDir dir;
  const std::string path = dir.Write("huge.plt", "PD");
  if (truncate(path.c_str(), std::int64_t{4} << 30) != 0) GTEST_SKIP() << "no sparse file of 4 GiB here";
  int message_pipe[2];
  ASSERT_EQ(pipe(message_pipe), 0);
  const pid_t child = fork();
  if (child == 0) {
    const rlimit limit{MappedBytes() + (64 << 20), RLIM_INFINITY};
    if (setrlimit(RLIMIT_AS, &limit) != 0) _exit(2);
    std::string message = "no error";
    try {
      TextFile file(path, IsMoveHead);
      file.ForEachLine([](std::string_view line) { ParsePlotLine(line); });
    } catch (const PlotError& error) {
      message = error.what();
    } catch (...) {
      _exit(3);
    }
    _exit(write(message_pipe[1], message.data(), message.size()) < 0 ? 4 : 0);
  }
  close(message_pipe[1]);
  char message[256];
  const ssize_t size = read(message_pipe[0], message, sizeof message);
  close(message_pipe[0]);
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  if (WIFEXITED(status) && WEXITSTATUS(status) == 2) GTEST_SKIP() << "no address-space limit here";
  ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "status " << status;
  EXPECT_EQ(std::string(message, static_cast<std::size_t>(std::max<ssize_t>(size, 0))), InvalidMessage(""));
}

}  // namespace
}  // namespace plt
