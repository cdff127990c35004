// Hostile and broken input through the real plt-render: each gives the
// system's message or a picture, never a crash, a hang or a damaged file.
#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "file_limits.h"
#include "hpgl_pictures.h"
#include "messages.h"
#include "render_fixture.h"
#include "sanitizer_build.h"

namespace plt {
namespace {

using namespace std::string_literals;
using testing::ReadFile;

constexpr uid_t kNobody = 65534;

std::string Invalid(const std::string& quoted) { return testing::InvalidMessage(quoted) + ".\n"; }

struct BadFile {
  const char* what;
  std::string content;
  std::string message;  // empty: the file renders
};

// A mebibyte of random bytes, the same on every run.
std::string RandomJunk() {
  std::mt19937 random(7);
  std::string junk(1 << 20, '\0');
  for (char& c : junk) c = static_cast<char>(random() % 256);
  return junk;
}

TEST_F(RenderTest, AnswersBadFilesWithTheirMessages) {
  std::string junk = RandomJunk();
  for (std::size_t i = 1; i < junk.size(); ++i) {
    if (junk[i] == 'P') junk[i] = 'p';  // keeps moves out of the junk
  }
  // Without 0x1A bytes, which would end the input early.
  std::string junk_between_moves;
  for (std::size_t i = 0; i < junk.size(); i += 1 << 16) {
    junk_between_moves += junk.substr(i, 1 << 16) + "\nPU2400 " + std::to_string(i % 7200) + ";\nPD0 0;\n";
  }
  std::replace(junk_between_moves.begin(), junk_between_moves.end(), '\x1A', 'x');
  const std::string digits(1000000, '9');
  const BadFile cases[] = {
      {"binary junk between moves", junk_between_moves, ""},
      {"junk, then a malformed move", junk_between_moves + "PU12a 0;\n" + junk_between_moves, Invalid("12a")},
      {"binary junk", junk, ""},
      {"only NUL bytes", std::string(1 << 20, '\0'), ""},
      {"CR-only line ends make one long line", "PU0 0;\rPD2400 0;\rPD2400 2400;\r", Invalid("0;PD2400 0;PD2400 2400")},
      {"a Y of a million digits", "PD1 " + digits + ";",
       Invalid(digits.substr(0, 100) + "..." + digits.substr(0, 100))},
      {"an X of a million digits", "PD" + digits + " 1;",
       Invalid(digits.substr(0, 100) + "..." + digits.substr(0, 100))},
      {"exponent 499", "PD1E499 0;", "Floating point overflow.\n"},
      {"exponent 4932", "PD1E4932 0;", "Floating point overflow.\n"},
      {"exponent 4933", "PD1E4933 0;", Invalid("1E4933")},
      {"exponent 4999", "PD1E4999 0;", Invalid("1E4999")},
      {"exponent 5000", "PD1E5000 0;", Invalid("1E5000")},
      {"exponent -400", "PD1E-400 0;", ""},
      {"exponent 308 maps too far", "PD1E308 0;", "Invalid floating point operation.\n"},
  };
  // The line reader's answers, on one thread and on three, which draw the
  // same picture.
  for (const BadFile& c : cases) {
    std::string one_thread_picture;
    for (const char* threads : {"1", "3"}) {
      std::filesystem::remove(Output());
      const Result result = Render({"--language", "lines", "--threads", threads, Plot(c.content), Output()});
      EXPECT_EQ(result.err, c.message) << c.what << ", " << threads << " threads";
      EXPECT_EQ(result.status, c.message.empty() ? 0 : 1) << c.what << ", " << threads << " threads";
      if (result.status != 0) continue;
      if (one_thread_picture.empty()) one_thread_picture = ReadFile(Output());
      EXPECT_EQ(ReadFile(Output()), one_thread_picture) << c.what;
    }
  }
}

// Hostile files of the plotter language: each draws what it can within the
// memory bound of the line reader and ends with status 0.
TEST_F(RenderTest, DrawsHostilePlotterLanguageFilesWithinTheMemoryBound) {
  if (kWithAddressSanitizer) GTEST_SKIP() << "AddressSanitizer cannot run under an address-space limit";
  const std::string long_label = dir.Write("long-label.plt", "IN;PA;PU2400,2400;LB");
  std::filesystem::resize_file(long_label, std::uint64_t{100} << 20);  // NUL characters to the end
  const std::string many_parameters = (dir.path() / "many-parameters.plt").string();
  {
    std::ofstream file(many_parameters, std::ios::binary);
    file << "IN;PA;PD";
    for (int i = 0; i < 5'000'000; ++i) file << (i % 2 == 0 ? "2400,0," : "0,2400,");
    file << "0,0;";
  }
  std::string escapes;
  for (int i = 0; i < 1000; ++i)
    escapes +=
        "\x1b%-12345X@PJL ENTER LANGUAGE=HPGL2\r\n\x1b"
        "E\x1b%0B\x1b%0A\x1b.(\x1b.I81;;17:";
  // Base-64 digits, least significant first: a long run of low digits
  // (63..126) makes one enormous number, a high digit (191..254) ends it.
  const std::string huge_number = std::string(100'000, '~') + "\xfe";
  const struct {
    const char* what;
    std::string plot;
  } cases[] = {
      {"a circle of radius 1E30", dir.Write("big-circle.plt", "IN;PD;CI1E30;")},
      {"a chord angle of 0.0001 degrees", dir.Write("fine-circle.plt", "IN;PA;PU2400,2400;CI1000,0.0001;")},
      {"a label of 100 MB", long_label},
      {"ten million parameters in one command", many_parameters},
      {"PE with enormous numbers",
       dir.Write("huge-pe.plt", "IN;PE" + huge_number + huge_number + "=" + huge_number + huge_number + ";")},
      {"an unterminated label", dir.Write("open-label.plt", "IN;PA;PU2400,2400;LBNO END")},
      {"an unterminated PE", dir.Write("open-pe.plt", "IN;PE=" + huge_number + "GG")},
      {"binary junk", dir.Write("junk.plt", RandomJunk())},
      {"only escape sequences", dir.Write("escapes.plt", escapes)},
  };
  for (const auto& c : cases) {
    std::filesystem::remove(Output());
    const Result result = testing::RunProcess(
        {"/usr/bin/prlimit", "--as=268435456", PLT_RENDER, "--language", "hpgl", c.plot, Output()}, dir.path());
    EXPECT_EQ(result.status, 0) << c.what << ": " << result.err;
    EXPECT_EQ(result.err, "") << c.what;
    EXPECT_TRUE(std::filesystem::exists(Output())) << c.what;
  }
}

// A file that asks for far more generated moves than its size allows:
// 3000 rectangles of the largest size, cross-hatched at the finest spacing.
// Under the thumbnailer's options it is drawn, simplified, with one note;
// as SVG it writes at most the budget's moves and an outline of five moves
// for each rectangle, each a pair of numbers of at most 32 characters in a
// path that a hundred bytes surely hold. The small files
// of the plotter-language tests give no note.
TEST_F(RenderTest, DrawsAFileThatAsksForTooManyGeneratedMovesSimplified) {
  std::string hatched = "IN;SP1;FT4,0.0001,30;";
  for (int i = 0; i < 3000; ++i) hatched += "RA1073741824,1073741824;";
  const std::string plot = Plot(hatched);
  const std::uint64_t budget = GeneratedMoveBudget(hatched.size());
  const std::string note = "plt-render: " + plot + ": drawn simplified: the file asks for more than " +
                           std::to_string(budget) + " generated moves.\n";
  const std::string thumbnail = (dir.path() / "thumbnail.png").string();
  const std::vector<std::string> thumbnailer = {"--fit", "--fail-if-empty", "--format", "png", "--size", "128"};
  std::vector<std::string> arguments = thumbnailer;
  arguments.insert(arguments.end(), {plot, thumbnail});
  const Result drawn = Render(arguments);
  EXPECT_EQ(drawn.status, 0);
  EXPECT_EQ(drawn.err, note);
  EXPECT_TRUE(std::filesystem::exists(thumbnail));

  const std::string svg = (dir.path() / "drawing.svg").string();
  const Result written = Render({"--format", "svg", plot, svg});
  EXPECT_EQ(written.status, 0);
  EXPECT_EQ(written.err, note);
  EXPECT_LE(std::filesystem::file_size(svg), 100 * (budget + 5 * 3000));

  for (const testing::HpglPicture& ordinary : testing::HpglPictures()) {
    arguments = thumbnailer;
    arguments.insert(arguments.end(), {dir.Write("ordinary.plt", ordinary.file), thumbnail});
    EXPECT_EQ(Render(arguments).err, "") << ordinary.what;
  }
}

TEST_F(RenderTest, ReadsAHundredMegabyteLineInBoundedTime) {
  const std::string path = (dir.path() / "long.plt").string();
  {
    std::ofstream file(path, std::ios::binary);
    const std::string chunk(1 << 20, '7');
    file << "PD";
    for (int i = 0; i < 100; ++i) file << chunk;
  }
  const Result result = Render({"--language", "lines", path, Output()});
  EXPECT_EQ(result.err, Invalid(""));  // no blank: the X text is empty
}

// The lines of a short plot with a 0x1A byte put in at `position`, as the
// line rules read them: at a line start it ends the input, inside a line it
// cuts that line and the rest of the file goes on.
std::string ReadAsWithEndByte(const std::vector<std::string>& lines, std::size_t position) {
  std::string read;
  std::size_t start = 0;
  for (const std::string& line : lines) {
    if (position == start) break;
    const bool inside = position > start && position <= start + line.size();
    read += (inside ? line.substr(0, position - start) : line) + "\n";
    start += line.size() + 1;
  }
  return read;
}

TEST_F(RenderTest, AnEndByteAnywhereActsByTheLineRules) {
  const std::vector<std::string> lines = {"PU0 0;", "PD2400 0;", "PD2400 2400;"};
  std::string plot;
  for (const std::string& line : lines) plot += line + "\n";
  const std::string expected_picture = (dir.path() / "expected.bmp").string();
  for (std::size_t position = 0; position <= plot.size(); ++position) {
    // The line reader's rules: a cut file may draw nothing, which the
    // plotter language would read.
    const Result expected = Render(
        {"--language", "lines", dir.Write("expected.plt", ReadAsWithEndByte(lines, position)), expected_picture});
    std::string with_end_byte = plot;
    with_end_byte.insert(position, "\x1A");
    std::filesystem::remove(Output());
    const Result result = Render({"--language", "lines", Plot(with_end_byte), Output()});
    EXPECT_EQ(result.status, expected.status) << position;
    EXPECT_EQ(result.out + result.err, expected.out + expected.err) << position;
    if (expected.status == 0) {
      EXPECT_EQ(ReadFile(Output()), ReadFile(expected_picture)) << position;
    }
  }
}

// Every path the open refuses, and its message: TextFileTest.ReportsFilesThatCannotBeRead.
TEST_F(RenderTest, RefusesAPathThatIsNotAPlainFile) {
  const Result result = Render({dir.path().string(), Output()});
  EXPECT_EQ(result.err, "plt-render: " + dir.path().string() + ": Permission denied.\n");
  EXPECT_EQ(result.status, 1);
}

// A symbolic link at OUTPUT is replaced by the picture, never followed: the
// file it names stays as it was, and a dangling one makes no file elsewhere.
TEST_F(RenderTest, ReplacesALinkAtTheOutputWithoutFollowingIt) {
  std::filesystem::create_directories(dir.path() / "victim");
  std::filesystem::create_directories(dir.path() / "out");
  const std::string victim = dir.Write("victim/notes.txt", "precious");
  const std::string beside = dir.Write("out/other.bmp", "kept");
  const std::filesystem::path link = dir.path() / "out" / "link.bmp";
  const struct {
    const char* what;
    std::filesystem::path target;
  } cases[] = {
      {"a link to a file in another folder", "../victim/notes.txt"},
      {"a dangling link into another folder", "../victim/new.txt"},
      {"a link to a file beside it", "other.bmp"},
      {"a link to a folder", "../victim"},
  };
  for (const auto& c : cases) {
    std::filesystem::remove(link);
    std::filesystem::create_symlink(c.target, link);
    const Result result = Render({Plot("PU0 0;\nPD2400 0;\n"), link.string()});
    EXPECT_EQ(result.status, 0) << c.what << ": " << result.err;
    EXPECT_TRUE(std::filesystem::is_regular_file(std::filesystem::symlink_status(link))) << c.what;
    EXPECT_EQ(ReadFile(victim), "precious") << c.what;
    EXPECT_EQ(ReadFile(beside), "kept") << c.what;
    EXPECT_FALSE(std::filesystem::exists(dir.path() / "victim" / "new.txt")) << c.what;
  }
}

// Limits on memory and processes end a render with a status and a message,
// never a signal, and leave no output behind when it fails.
TEST_F(RenderTest, AnswersResourceLimitsWithAStatus) {
  if (geteuid() != 0) GTEST_SKIP() << "needs root to run the renderer as an unprivileged user, whom --nproc binds";
  if (kWithAddressSanitizer) GTEST_SKIP() << "AddressSanitizer cannot run under an address-space limit";
  std::filesystem::permissions(dir.path(), std::filesystem::perms::owner_all | std::filesystem::perms::group_exec |
                                               std::filesystem::perms::others_exec);
  std::filesystem::create_directory(dir.path() / "out");
  std::filesystem::permissions(dir.path() / "out", std::filesystem::perms::all);
  std::string strokes;  // pen-up lines to cut the file at, for two threads
  for (int y = 0; y < 2400; y += 24) strokes += "PU0 " + std::to_string(y) + ";\nPD2400 " + std::to_string(y) + ";\n";
  const std::string small = dir.Write("small.plt", strokes);
  // A move line of 128 MiB on a file of a few bytes on disk.
  const std::string sparse = dir.Write("sparse.plt", "PD");
  std::filesystem::resize_file(sparse, std::uint64_t{128} << 20);
  const std::string output = (dir.path() / "out" / "picture.png").string();
  const struct {
    const char* what;
    std::string limit;
    std::string plot;
    std::vector<std::string> options;
    int status;
    std::string message;
  } cases[] = {
      // Two processes: the renderer and the one that puts OUTPUT in place.
      {"one thread within --nproc=2", "--nproc=2", small, {}, 0, ""},
      // The part of a thread that cannot start is read on the calling one.
      {"a second thread under --nproc=2", "--nproc=2", small, {"--threads", "2"}, 0, ""},
      {"no process to put OUTPUT in place under --nproc=1",
       "--nproc=1",
       small,
       {},
       1,
       "plt-render: " + output +
           ": cannot start the process that puts it in place: Resource temporarily unavailable.\n"},
      {"a small plot under --as=32M", "--as=33554432", small, {}, 0, ""},
      {"a 128 MiB line under --as=64M",
       "--as=67108864",
       sparse,
       {"--language", "lines"},
       1,
       "'' is not a valid floating point value.\n"},
      {"a 128 MiB line read as the plotter language under --as=64M", "--as=67108864", sparse, {}, 0, ""},
  };
  for (const auto& c : cases) {
    std::filesystem::remove(output);
    std::vector<std::string> command = {"/usr/bin/prlimit", c.limit, PLT_RENDER};
    command.insert(command.end(), c.options.begin(), c.options.end());
    command.insert(command.end(), {"--size", "256", c.plot, output});
    const Result result = testing::RunProcess(command, dir.path(), kNobody);
    EXPECT_EQ(result.status, c.status) << c.what << ": " << result.err;
    EXPECT_EQ(result.err, c.message) << c.what;
    EXPECT_EQ(std::filesystem::exists(output), c.status == 0) << c.what;
  }
}

// Saves that fail keep any existing file and leave nothing else behind.
class FailingSaveTest : public RenderTest {
 protected:
  void ExpectFailedSave(const std::filesystem::path& folder, const std::string& output, const std::string& message,
                        std::optional<uid_t> uid = std::nullopt) {
    const std::vector<std::filesystem::path> before = Listing(folder);
    const Result result = Render({Plot("PU0 0;\nPD2400 0;\n"), output}, uid);
    EXPECT_EQ(result.status, 1);
    EXPECT_EQ(result.err, message);
    EXPECT_EQ(Listing(folder), before);
  }
};

TEST_F(FailingSaveTest, ToANameThatIsAFolder) {
  const std::filesystem::path folder = dir.path() / "out";
  std::filesystem::create_directories(folder / "picture.bmp");
  ExpectFailedSave(folder, (folder / "picture.bmp").string(),
                   "plt-render: " + (folder / "picture.bmp").string() + ": Is a directory.\n");
}

TEST_F(FailingSaveTest, ToAReadOnlyFolder) {
  if (geteuid() != 0) GTEST_SKIP() << "needs root to run the renderer as an unprivileged user";
  const std::filesystem::path folder = dir.path() / "read-only";
  std::filesystem::create_directory(folder);
  dir.Write("read-only/picture.bmp", "precious");
  std::filesystem::permissions(dir.path(), std::filesystem::perms::owner_all | std::filesystem::perms::group_exec |
                                               std::filesystem::perms::others_exec);
  chmod(folder.c_str(), 0555);
  dir.Write("plot.plt", "");
  chmod((dir.path() / "plot.plt").c_str(), 0644);
  const std::string output = (folder / "picture.bmp").string();
  ExpectFailedSave(folder, output, "plt-render: " + output + ": Permission denied.\n", kNobody);
  EXPECT_EQ(ReadFile(output), "precious");
}

TEST_F(FailingSaveTest, ToAFullFileSystem) {
  const std::filesystem::path folder = dir.path() / "full";
  std::filesystem::create_directory(folder);
  if (mount("tmpfs", folder.c_str(), "tmpfs", 0, "size=64k") != 0) {
    GTEST_SKIP() << "cannot mount a small tmpfs here: " << std::strerror(errno);
  }
  dir.Write("full/picture.bmp", "precious");
  const std::string output = (folder / "picture.bmp").string();
  ExpectFailedSave(folder, output, "plt-render: " + output + ": No space left on device.\n");
  EXPECT_EQ(ReadFile(folder / "picture.bmp"), "precious");
  umount2(folder.c_str(), MNT_DETACH);
}

}  // namespace
}  // namespace plt
