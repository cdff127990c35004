// Runs the real plt-render on the ways OUTPUT can be written: what the
// renderer may touch once confined, devices, FIFOs and standard output,
// OUTPUT that is INPUT, a replaced file's mode and owner, a render killed
// while it writes, and the messages that name the file.
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/ioctl.h>
#include <sys/prctl.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <future>
#include <optional>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "descriptor.h"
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

// Reads, on a thread, what is written into a FIFO from before any writer
// opens it until the last one closes it.
class FifoReader {
 public:
  explicit FifoReader(const std::string& path)
      : fd_(open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC)),
        reading_(std::async(std::launch::async, [this] { return ReadToEnd(); })) {}
  ~FifoReader() { close(fd_); }
  FifoReader(const FifoReader&) = delete;
  FifoReader& operator=(const FifoReader&) = delete;

  // What was written. Ends the reading also when no writer came: a writer
  // of its own comes and goes.
  std::string Bytes() {
    const int writer = open(("/proc/self/fd/" + std::to_string(fd_)).c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
    if (writer >= 0) close(writer);
    return reading_.get();
  }

 private:
  // Until a writer has come, the kernel reports no end.
  std::string ReadToEnd() const {
    std::string bytes;
    pollfd wait{fd_, POLLIN, 0};
    char block[1 << 16];
    for (;;) {
      if (poll(&wait, 1, -1) < 0 && errno != EINTR) return bytes;
      const ssize_t count = read(fd_, block, sizeof block);
      if (count == 0 || (count < 0 && errno != EAGAIN && errno != EINTR)) return bytes;
      if (count > 0) bytes.append(block, static_cast<std::size_t>(count));
    }
  }

  const int fd_;
  std::future<std::string> reading_;
};

constexpr uid_t kNobody = 65534;

mode_t CurrentUmask() {
  const mode_t mask = umask(0);
  umask(mask);
  return mask;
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

// A process that waits to be killed, and is killed with this object.
class Bystander {
 public:
  Bystander() : pid_(fork()) {
    if (pid_ == 0) {
      for (;;) pause();
    }
  }
  ~Bystander() {
    kill(pid_, SIGKILL);
    waitpid(pid_, nullptr, 0);
  }
  Bystander(const Bystander&) = delete;
  Bystander& operator=(const Bystander&) = delete;

  pid_t pid() const { return pid_; }
  // Whether a signal ended it.
  bool Ended() const { return waitpid(pid_, nullptr, WNOHANG) != 0; }

 private:
  pid_t pid_;
};

// Code that a hostile plot took over in the renderer (a probe loaded into
// it, run once it is confined, before it reads the plot) can neither change
// the files of OUTPUT's folder or of the folders beneath it, nor make new
// ones, nor learn of any file by its path, nor signal a process but its
// own, not even through the kernel's notices on the descriptors it holds;
// the render then goes on. So on every kernel: the probe tells the renderer
// that the kernel has an older Landlock, or none.
TEST_F(OutputTest, TheConfinedRendererCanTouchNothingButItsOutput) {
  if (kWithAddressSanitizer) GTEST_SKIP() << "AddressSanitizer's run-time cannot be confined";
  const std::filesystem::path folder = dir.path() / "out";
  std::filesystem::create_directories(folder / "sub");
  const std::vector<std::string> files = {"beside.bmp", "other.bmp", "sub/inside.bmp", "sub/other.bmp"};
  for (const std::string& name : files) dir.Write("out/" + name, name);
  const std::string output = (folder / "picture.bmp").string();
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
      {"stat a path", false},
      {"lstat a path", false},
      {"fstatat a path", false},
      {"statx a path", false},
      {"access a path", false},
      {"faccessat a path", false},
      {"readlink a path", false},
      {"fstat a descriptor held", true},
      {"signal the parent", false},
      {"kill the parent", false},
      // A thread may still signal the process's own threads (the C library
      // does for abort and its thread cancellation).
      {"signal its own thread", true},
      // Each sets up a signal to another process when the process that puts
      // OUTPUT in place reads or answers on the pipes.
      {"F_SETOWN", false},
      {"F_SETOWN_EX", false},
      {"F_SETSIG", false},
      {"F_SETFL O_ASYNC", false},
      {"ioctl FIOSETOWN", false},
      {"ioctl SIOCSPGRP", false},
      {"ioctl FIOASYNC", false},
      {"F_SETLEASE", false},
      {"F_NOTIFY", false},
      {"F_GETFL", true},
      {"F_DUPFD_CLOEXEC", true},
  };
  const struct {
    const char* kernel;
    std::string landlock;  // the version the renderer is told of; "" for the kernel's own
  } kernels[] = {
      {"this kernel", ""},
      {"Landlock 5, without its scopes", "5"},
      {"Landlock 3", "3"},
      {"no Landlock", "0"},
  };
  for (const auto& kernel : kernels) {
    SCOPED_TRACE(kernel.kernel);
    std::filesystem::remove(output);
    const Bystander bystander;
    const Result result =
        testing::RunProcess({"/usr/bin/env", "LD_PRELOAD=" PLT_CONFINEMENT_PROBE, "PLT_PROBE_FOLDER=" + folder.string(),
                             "PLT_PROBE_VICTIM=" + std::to_string(bystander.pid()),
                             "PLT_PROBE_LANDLOCK=" + kernel.landlock, PLT_RENDER, Plot(kPlot), output},
                            dir.path());
    for (const auto& c : cases) {
      SCOPED_TRACE(c.attempt);
      const std::string line = "probe: " + std::string(c.attempt) + ": ";
      const std::size_t at = result.err.find(line);
      ASSERT_NE(at, std::string::npos) << "not tried: " << result.err;
      EXPECT_EQ(result.err.find(line, at + 1), std::string::npos) << "tried twice";
      const int error = std::stoi(result.err.substr(at + line.size()));
      EXPECT_EQ(error == 0, c.done) << std::strerror(error);
    }
    EXPECT_FALSE(bystander.Ended());
    for (const std::string& name : files) EXPECT_EQ(ReadFile(folder / name), name);
    EXPECT_EQ(result.status, 0) << result.err;
    EXPECT_EQ(result.out, "edges: none\n");
    using Paths = std::vector<std::filesystem::path>;
    EXPECT_EQ(Listing(folder), (Paths{folder / "beside.bmp", folder / "other.bmp", output, folder / "sub"}));
    EXPECT_EQ(Listing(folder / "sub"), (Paths{folder / "sub/inside.bmp", folder / "sub/other.bmp"}));
  }
}

// A device or a FIFO at OUTPUT, or at the end of a symbolic link there, is
// written into, as a shell's ">" does, and stays what it was.
TEST_F(OutputTest, WritesIntoADeviceOrAFifoWithoutReplacingIt) {
  const std::string null_device = CharacterDevice("null", 1, 3);
  if (null_device.empty()) GTEST_SKIP() << "cannot make a device node here";
  const std::filesystem::path link = dir.path() / "link.bmp";
  std::filesystem::create_symlink(null_device, link);
  const testing::SpecialFiles special(dir.path());
  const std::string picture = PictureOfPlot();
  const struct {
    const char* what;
    std::string output;
    std::filesystem::file_type type;
    bool read_back;  // through a FIFO
  } cases[] = {
      {"a character device", null_device, std::filesystem::file_type::character, false},
      {"a symbolic link to one", link.string(), std::filesystem::file_type::symlink, false},
      {"a FIFO", special.fifo, std::filesystem::file_type::fifo, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const std::vector<std::filesystem::path> before = Listing(dir.path());
    std::optional<FifoReader> reader;
    if (c.read_back) reader.emplace(c.output);
    const Result result = Render({Plot(kPlot), c.output});
    EXPECT_EQ(result.status, 0) << result.err;
    EXPECT_EQ(result.out, "edges: none\n");
    if (c.read_back) {
      EXPECT_EQ(reader->Bytes(), picture);
    }
    EXPECT_EQ(TypeOf(c.output), c.type);
    EXPECT_EQ(TypeOf(null_device), std::filesystem::file_type::character);
    EXPECT_EQ(Listing(dir.path()), before);
  }
}

// "-", or a name of the file that standard output writes to, writes the
// picture or the document there, which then holds nothing else; a link such
// as /dev/stdout stays a link.
TEST_F(OutputTest, WritesToStandardOutputForADashOrItsName) {
  const std::string plot = Plot(kPlot);
  const std::filesystem::path link = dir.path() / "stdout-link";
  std::filesystem::create_symlink("/proc/self/fd/1", link);
  for (const std::string& output : {std::string("-"), link.string()}) {
    for (const std::string format : {"bmp", "png", "svg"}) {
      SCOPED_TRACE(::testing::Message() << output << " as " << format);
      const std::string expected = (dir.path() / ("expected." + format)).string();
      ASSERT_EQ(Render({plot, expected}).status, 0);
      const Result result = Render({"--format", format, plot, output});
      EXPECT_EQ(result.status, 0) << result.err;
      EXPECT_EQ(result.err, "");
      EXPECT_EQ(result.out, ReadFile(expected));
      EXPECT_FALSE(std::filesystem::exists(dir.path() / "-"));
      EXPECT_EQ(TypeOf(link), std::filesystem::file_type::symlink);
    }
  }
}

// OUTPUT that is INPUT by any path would replace the plot with its picture.
TEST_F(OutputTest, RefusesAnOutputThatIsTheInput) {
  const std::string plot = Plot(kPlot);
  std::filesystem::create_directory(dir.path() / "links");
  const std::filesystem::path hard_link = dir.path() / "links" / "hard.plt";
  std::filesystem::create_hard_link(plot, hard_link);
  const std::filesystem::path symbolic_link = dir.path() / "links" / "symbolic.bmp";
  std::filesystem::create_symlink(plot, symbolic_link);
  const struct {
    const char* what;
    std::string output;
  } cases[] = {
      {"the same path", plot},
      {"the same file by another path", (dir.path() / "links" / ".." / "plot.plt").string()},
      {"a hard link to it", hard_link.string()},
      {"a symbolic link to it", symbolic_link.string()},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const Result result = Render({plot, c.output});
    EXPECT_EQ(result.status, 1);
    EXPECT_EQ(result.err, "plt-render: " + c.output + ": OUTPUT is INPUT, which is kept.\n");
    EXPECT_EQ(ReadFile(plot), kPlot);
    EXPECT_EQ(ReadFile(hard_link), kPlot);
    EXPECT_EQ(TypeOf(symbolic_link), std::filesystem::file_type::symlink);
  }
}

// Standard output's file is checked as OUTPUT is: where the shell opened
// INPUT as standard output, by its name or by "-", the plot is kept.
TEST_F(OutputTest, RefusesAStandardOutputThatIsTheInput) {
  const std::string plot = Plot(kPlot);
  const struct {
    const char* what;
    std::string output;
    std::string command;  // $0 the renderer, $1 the plot
  } cases[] = {
      {"/dev/stdout appending to it", "/dev/stdout", R"(exec "$0" "$1" /dev/stdout >> "$1")"},
      {"- read and written", "-", R"(exec "$0" --format svg "$1" - 1<> "$1")"},
      {"- appending to it", "-", R"(exec "$0" --format png "$1" - >> "$1")"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const Result result = testing::RunProcess({"/bin/sh", "-c", c.command, PLT_RENDER, plot}, dir.path());
    EXPECT_EQ(result.status, 1);
    EXPECT_EQ(result.err, "plt-render: " + c.output + ": OUTPUT is INPUT, which is kept.\n");
    EXPECT_EQ(ReadFile(plot), kPlot);
  }
}

// A replaced file keeps its mode and, when root renders, its owner and
// group, but never its set-user-ID and set-group-ID bits; a new file takes
// the mode that the umask leaves.
TEST_F(OutputTest, KeepsTheModeAndOwnerOfAReplacedFile) {
  const struct {
    const char* what;
    std::optional<mode_t> mode;  // of the replaced file; none: no file
    std::optional<uid_t> owner;  // and group, given to the replaced file
    mode_t expected_mode;
  } cases[] = {
      {"a new file", std::nullopt, std::nullopt, 0666 & ~CurrentUmask()},
      {"a file only its owner reads", 0600, std::nullopt, 0600},
      {"a file its group reads", 0640, std::nullopt, 0640},
      {"a read-only file", 0444, std::nullopt, 0444},
      {"a file of another user", 0604, kNobody, 0604},
      {"a set-user-ID file", 04777, std::nullopt, 0777},
      {"a set-group-ID file", 02750, std::nullopt, 0750},
      {"a set-user-ID and set-group-ID file of another user", 06755, kNobody, 0755},
      {"a sticky file", 01644, std::nullopt, 01644},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    if (c.owner && geteuid() != 0) continue;  // only root can give a file away and keep its owner
    std::filesystem::remove(Output());
    if (c.mode) {
      dir.Write("picture.bmp", "precious");
      ASSERT_EQ(chmod(Output().c_str(), *c.mode), 0);
    }
    if (c.owner) {
      ASSERT_EQ(chown(Output().c_str(), *c.owner, *c.owner), 0);
    }
    const Result result = Render({Plot(kPlot), Output()});
    ASSERT_EQ(result.status, 0) << result.err;
    struct stat status {};
    ASSERT_EQ(stat(Output().c_str(), &status), 0);
    EXPECT_EQ(status.st_mode & 07777, c.expected_mode);
    EXPECT_EQ(status.st_uid, c.owner.value_or(geteuid()));
    EXPECT_EQ(status.st_gid, c.owner.value_or(getegid()));
    EXPECT_EQ(ReadFile(Output()).substr(0, 2), "BM");
  }
}

// A FUSE mirror (bindfs) of the folder "source" of `scratch` at its folder
// "mirror", while this object lives.
struct Mirror {
  explicit Mirror(const std::filesystem::path& scratch) : at(scratch / "mirror"), scratch(scratch) {
    std::filesystem::create_directory(scratch / "source");
    std::filesystem::create_directory(at);
    if (!std::filesystem::exists("/usr/bin/bindfs") || !std::filesystem::exists("/dev/fuse")) {
      error = "needs bindfs and /dev/fuse";
      return;
    }
    const Result mount = testing::RunProcess({"/usr/bin/bindfs", (scratch / "source").string(), at.string()}, scratch);
    if (mount.status != 0) error = "cannot mount with FUSE: " + (mount.err.empty() ? "bindfs failed" : mount.err);
  }
  ~Mirror() {
    if (error.empty()) testing::RunProcess({"/usr/bin/fusermount", "-u", "-z", at.string()}, scratch);
  }
  Mirror(const Mirror&) = delete;
  Mirror& operator=(const Mirror&) = delete;

  std::filesystem::path at;
  std::filesystem::path scratch;
  std::string error;  // empty when mounted
};

// On a file system without unnamed files (a FUSE mirror, bindfs), the new
// file is a hidden one of a random name, renamed into place or removed.
TEST_F(OutputTest, ReplacesThroughAHiddenFileWhereTheFileSystemHasNoUnnamedOnes) {
  const Mirror mounted(dir.path());
  if (!mounted.error.empty()) GTEST_SKIP() << mounted.error;
  const std::filesystem::path& mirror = mounted.at;
  const std::string output = (mirror / "picture.bmp").string();
  const struct {
    const char* what;
    std::optional<mode_t> mode;  // of a file replaced
    std::string plot;
    int status;
  } cases[] = {
      {"a new file", std::nullopt, kPlot, 0},
      {"a file replaced", 0600, kPlot, 0},
      {"a plot error", 0600, "PD12a 5;\n", 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    std::filesystem::remove(output);
    if (c.mode) {
      dir.Write("mirror/picture.bmp", "precious");
      ASSERT_EQ(chmod(output.c_str(), *c.mode), 0);
    }
    const Result result = Render({Plot(c.plot), output});
    EXPECT_EQ(result.status, c.status) << result.err;
    EXPECT_EQ(Listing(mirror), std::vector<std::filesystem::path>{output});
    EXPECT_EQ(ReadFile(output).substr(0, 2), c.status == 0 ? "BM" : "pr");
    struct stat status {};
    ASSERT_EQ(stat(output.c_str(), &status), 0);
    EXPECT_EQ(status.st_mode & 07777, c.mode.value_or(0666 & ~CurrentUmask()));
  }
}

// Whether the process `pid` holds open a file of `folder` that has bytes:
// an output being written.
bool WritesInto(pid_t pid, const std::filesystem::path& folder) {
  std::error_code error;
  for (const auto& fd : std::filesystem::directory_iterator("/proc/" + std::to_string(pid) + "/fd", error)) {
    const std::filesystem::path target = std::filesystem::read_symlink(fd.path(), error);
    if (error || target.parent_path() != folder) continue;
    const std::uintmax_t size = std::filesystem::file_size(fd.path(), error);
    if (!error && size > 0) return true;
  }
  return false;
}

// Whether the process `pid` has ended (it may still wait to be reaped).
bool HasEnded(pid_t pid) {
  std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
  std::string line;
  if (!std::getline(stat, line)) return true;
  const std::size_t state = line.rfind(") ") + 2;
  return line[state] == 'Z' || line[state] == 'X';
}

// Waits up to a minute for `condition`; whether it came.
bool Eventually(const std::function<bool()>& condition) {
  for (int poll = 0; poll < 60000; ++poll) {
    if (condition()) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  return false;
}

// The processes that `pid` started.
std::vector<pid_t> ChildrenOf(pid_t pid) {
  std::ifstream children("/proc/" + std::to_string(pid) + "/task/" + std::to_string(pid) + "/children");
  std::vector<pid_t> pids;
  for (pid_t child = 0; children >> child;) pids.push_back(child);
  return pids;
}

// A render killed while it writes a long SVG document leaves OUTPUT as it
// was and nothing beside it, and no process of it goes on.
TEST_F(OutputTest, LeavesNothingWhenKilledWhileWriting) {
  const std::filesystem::path in = dir.path() / "in";
  const std::filesystem::path out = dir.path() / "out";
  std::filesystem::create_directory(in);
  std::filesystem::create_directory(out);
  const std::string plot = (in / "long.plt").string();
  {
    std::string lines;
    for (int i = 0; i < 100'000; ++i)
      lines += "PD" + std::to_string(i * 7 % 7200) + " " + std::to_string(i % 7200) + ";\n";
    std::ofstream file(plot, std::ios::binary);
    for (int copy = 0; copy < 30; ++copy) file << lines;  // three million moves, a 40 MB document
  }
  const std::string output = (out / "drawing.svg").string();
  const struct {
    const char* what;
    bool renderer;  // killed, rather than the process that puts OUTPUT in place
    int status;
    std::string message;
  } cases[] = {
      {"the renderer", true, -1, ""},
      {"the process that puts OUTPUT in place", false, 1,
       "plt-render: " + output + ": the process that puts it in place ended.\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    dir.Write("out/drawing.svg", "precious");
    const pid_t renderer = testing::StartProcess({PLT_RENDER, plot, output}, dir.path());
    const bool writing =
        Eventually([&] { return WritesInto(renderer, out) || HasEnded(renderer); }) && !HasEnded(renderer);
    const std::vector<pid_t> children = ChildrenOf(renderer);
    kill(c.renderer || children.size() != 1 ? renderer : children[0], SIGKILL);
    const Result result = testing::WaitForProcess(renderer, dir.path());
    ASSERT_TRUE(writing) << "the render ended before it could be killed";
    ASSERT_EQ(children.size(), 1u) << "no process that puts OUTPUT in place";
    EXPECT_EQ(result.status, c.status);
    EXPECT_EQ(result.err, c.message);
    EXPECT_TRUE(Eventually([&] { return HasEnded(children[0]); })) << "the process that puts OUTPUT in place goes on";
    EXPECT_EQ(Listing(out), std::vector<std::filesystem::path>{output});
    EXPECT_EQ(ReadFile(output), "precious");
  }
}

// On a file system without unnamed files, the next render into a folder
// removes what renders killed there left: regular files of a hidden name,
// of its user, that no render holds locked (as a render holds its own while
// it lives); nothing else of a name like it.
TEST_F(OutputTest, RemovesOnlyWhatEndedRendersLeft) {
  enum class Kind { kFile, kLockedFile, kOtherUsersFile, kLink, kFolder };
  const struct {
    const char* name;
    Kind kind;
    bool removed;
  } entries[] = {
      {".plt-render-0123456789abcdef", Kind::kFile, true},
      {".plt-render-fedcba9876543210", Kind::kLockedFile, false},
      {".plt-render-00000000000000ff", Kind::kOtherUsersFile, false},
      {".plt-render-1111111111111111", Kind::kLink, false},
      {".plt-render-2222222222222222", Kind::kFolder, false},
      {".plt-render-0123456789ABCDEF", Kind::kFile, false},
      {".plt-render-0123456789abcde", Kind::kFile, false},
      {".plt-render-0123456789abcdef0", Kind::kFile, false},
      {"plt-render-0123456789abcdef", Kind::kFile, false},
      {".plt-render-0123456789abcdef.bmp", Kind::kFile, false},
  };
  const Mirror mirror(dir.path());
  if (!mirror.error.empty()) GTEST_SKIP() << mirror.error;
  const struct {
    const char* what;
    std::filesystem::path folder;
    bool replacing;  // a file named OUTPUT
  } folders[] = {{"making a new file", mirror.at / "new", false}, {"replacing a file", mirror.at / "replaced", true}};
  for (const auto& f : folders) {
    SCOPED_TRACE(f.what);
    std::filesystem::create_directory(f.folder);
    std::vector<Descriptor> locks;
    for (const auto& entry : entries) {
      const std::filesystem::path path = f.folder / entry.name;
      if (entry.kind == Kind::kLink) {
        std::filesystem::create_symlink("kept", path);
      } else if (entry.kind == Kind::kFolder) {
        std::filesystem::create_directory(path);
      } else {
        std::ofstream(path) << "left";
      }
      if (entry.kind == Kind::kLockedFile) {
        locks.emplace_back(open(path.c_str(), O_RDONLY | O_CLOEXEC));
        ASSERT_EQ(flock(locks.back().get(), LOCK_EX), 0);
      }
      if (entry.kind == Kind::kOtherUsersFile && geteuid() == 0) {
        ASSERT_EQ(chown(path.c_str(), kNobody, kNobody), 0);
      }
    }
    const std::string output = (f.folder / "picture.bmp").string();
    if (f.replacing) std::ofstream(output) << "replaced";
    const Result result = Render({Plot(kPlot), output});
    EXPECT_EQ(result.status, 0) << result.err;
    EXPECT_EQ(ReadFile(output).substr(0, 2), "BM");
    for (const auto& entry : entries) {
      SCOPED_TRACE(entry.name);
      // Another user's file is kept where it can be made (as root), else it
      // is this user's and removed.
      const bool removed = entry.removed || (entry.kind == Kind::kOtherUsersFile && geteuid() != 0);
      EXPECT_EQ(std::filesystem::exists(std::filesystem::symlink_status(f.folder / entry.name)), !removed);
    }
  }
}

// Starts plt-render with `arguments` as a process group of its own, as a
// file manager starts a thumbnailer; returns its process id.
pid_t StartRenderGroup(const std::vector<std::string>& arguments, const std::filesystem::path& scratch) {
  std::vector<std::string> command = {"/usr/bin/setsid", PLT_RENDER};
  command.insert(command.end(), arguments.begin(), arguments.end());
  return testing::StartProcess(command, scratch);
}

// SIGKILL to the process group that `pid` leads, or to it alone before
// it leads one.
void KillGroup(pid_t pid) {
  if (kill(-pid, SIGKILL) != 0) kill(pid, SIGKILL);
}

// While it lives, this process is the parent of the processes that its
// children leave behind when they end, so that it can wait for them.
class Subreaper {
 public:
  Subreaper() { prctl(PR_SET_CHILD_SUBREAPER, 1); }
  ~Subreaper() { prctl(PR_SET_CHILD_SUBREAPER, 0); }
  Subreaper(const Subreaper&) = delete;
  Subreaper& operator=(const Subreaper&) = delete;

  // Waits until every process started since, and every one they started,
  // has ended.
  static void WaitForAll() {
    while (waitpid(-1, nullptr, 0) > 0 || errno == EINTR) {
    }
  }
};

// Whether a pipe that the process `pid` holds has bytes to read.
bool HasBytesInAPipe(pid_t pid) {
  std::error_code error;
  for (const auto& fd : std::filesystem::directory_iterator("/proc/" + std::to_string(pid) + "/fd", error)) {
    if (!std::filesystem::read_symlink(fd.path(), error).string().starts_with("pipe:")) continue;
    const Descriptor pipe(open(fd.path().c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
    int bytes = 0;
    if (pipe.get() >= 0 && ioctl(pipe.get(), FIONREAD, &bytes) == 0 && bytes > 0) return true;
  }
  return false;
}

// Once the renderer has written everything and told the process that puts
// OUTPUT in place, a SIGKILL to the render's process group does not stop
// that process halfway: OUTPUT is the whole new picture, and nothing is
// left beside it.
TEST_F(OutputTest, PutsInPlaceWholeWhenTheGroupIsKilledAfterTheWord) {
  const Subreaper subreaper;
  const std::filesystem::path out = dir.path() / "out";
  std::filesystem::create_directory(out);
  const std::string output = (out / "picture.bmp").string();
  const std::string picture = PictureOfPlot();
  dir.Write("out/picture.bmp", "precious");
  const pid_t render = StartRenderGroup({Plot(kPlot), output}, dir.path());
  std::vector<pid_t> children;
  ASSERT_TRUE(Eventually([&] { return !(children = ChildrenOf(render)).empty() || HasEnded(render); }));
  ASSERT_EQ(children.size(), 1u) << "no process that puts OUTPUT in place";
  // Held until the word is there, then let go as the group is killed.
  kill(children[0], SIGSTOP);
  const bool told = Eventually([&] { return HasBytesInAPipe(children[0]) || HasEnded(render); }) && !HasEnded(render);
  kill(children[0], SIGCONT);
  KillGroup(render);
  testing::WaitForProcess(render, dir.path());
  Subreaper::WaitForAll();
  ASSERT_TRUE(told) << "the renderer ended without its word";
  EXPECT_EQ(Listing(out), std::vector<std::filesystem::path>{output});
  EXPECT_TRUE(ReadFile(output) == picture) << ReadFile(output).substr(0, 8);
}

// Renders killed with their whole process group at random moments, from
// their start to past their end, leave OUTPUT either as it was or a whole
// new picture, and nothing beside it: the process that puts OUTPUT in place
// does so in a process group of its own, and removes the new file when the
// renderer ends without a word. On a file system without unnamed files,
// where the new file has a name from its start, a kill before that process
// starts can leave it, and the next render removes it. (bench/render-kills
// kills many more.)
TEST_F(OutputTest, LeavesNothingWhenItsProcessGroupIsKilledAtAnyMoment) {
  const Mirror mirror(dir.path());
  const std::filesystem::path folder = dir.path() / "out";
  std::filesystem::create_directory(folder);
  std::string lines;
  for (int i = 0; i < 40'000; ++i)
    lines += "PD" + std::to_string(i * 7 % 7200) + " " + std::to_string(i % 7200) + ";\n";
  const std::string plot = dir.Write("long.plt", lines);
  const struct {
    const char* what;
    bool on_mirror;
    bool replacing;  // a file named OUTPUT
    int kills;
  } cases[] = {
      {"replacing a file in a folder", false, true, 120},
      {"making a new file in a folder", false, false, 80},
      {"replacing a file on a FUSE mirror", true, true, 30},
  };
  const Subreaper subreaper;
  std::mt19937 random(7);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    if (c.on_mirror && !mirror.error.empty()) continue;
    int leftovers = 0;
    const std::filesystem::path out = c.on_mirror ? mirror.at : folder;
    const std::string output = (out / "picture.bmp").string();
    std::filesystem::remove(output);
    const auto start = std::chrono::steady_clock::now();
    ASSERT_EQ(testing::WaitForProcess(StartRenderGroup({plot, output}, dir.path()), dir.path()).status, 0);
    const auto whole = std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - start);
    const std::string picture = ReadFile(output);
    std::uniform_int_distribution<std::int64_t> moment(0, whole.count() * 5 / 4);
    for (int kill = 0; kill < c.kills; ++kill) {
      std::filesystem::remove(output);
      if (c.replacing) std::ofstream(output) << "precious";
      const pid_t render = StartRenderGroup({plot, output}, dir.path());
      std::this_thread::sleep_for(std::chrono::microseconds(moment(random)));
      KillGroup(render);
      testing::WaitForProcess(render, dir.path());
      const auto only_output = [&] {
        const std::vector<std::filesystem::path> listing = Listing(out);
        return std::all_of(listing.begin(), listing.end(), [&](const auto& path) { return path == output; });
      };
      Subreaper::WaitForAll();
      const std::string kept = std::filesystem::exists(output) ? ReadFile(output) : "";
      EXPECT_TRUE(kept == picture || kept == (c.replacing ? "precious" : "")) << "OUTPUT torn after kill " << kill;
      if (only_output()) continue;
      leftovers += 1;
      ASSERT_TRUE(c.on_mirror) << "left after kill " << kill;
      const Result next = Render({plot, output});
      EXPECT_EQ(next.status, 0) << next.err;
      ASSERT_TRUE(only_output()) << "left after the render that followed kill " << kill;
    }
    RecordProperty(
        std::string(c.on_mirror ? "mirror" : "folder") + (c.replacing ? "_replacing" : "_new") + "_leftovers",
        leftovers);
    const Result last = Render({plot, output});
    EXPECT_EQ(last.status, 0) << last.err;
    EXPECT_EQ(Listing(out), std::vector<std::filesystem::path>{output});
    EXPECT_EQ(ReadFile(output), picture);
  }
  if (!mirror.error.empty()) GTEST_SKIP() << "only in a folder: " << mirror.error;
}

// The renderer's messages about a file name it and the system's cause.
TEST_F(OutputTest, NamesTheFileAndTheCause) {
  const std::string full_device = CharacterDevice("full", 1, 7);
  const testing::SpecialFiles special(dir.path());
  const std::string plot = Plot(kPlot);
  const std::string folder = (dir.path() / "folder").string();
  std::filesystem::create_directory(folder);
  struct Case {
    const char* what;
    std::string input;
    std::string output;
    std::string message;
  };
  std::vector<Case> cases = {
      {"an empty INPUT", "", Output(), "plt-render: '': No such file or directory.\n"},
      {"an empty OUTPUT", plot, "", "plt-render: '': No such file or directory.\n"},
      {"OUTPUT that names a folder", plot, folder + "/", "plt-render: " + folder + "/: Is a directory.\n"},
      {"OUTPUT in a file", plot, plot + "/picture.bmp", "plt-render: " + plot + "/picture.bmp: Not a directory.\n"},
      {"OUTPUT a socket", plot, special.socket_path,
       "plt-render: " + special.socket_path + ": No such device or address.\n"},
  };
  if (!full_device.empty()) {
    cases.push_back(
        {"a full device", plot, full_device, "plt-render: " + full_device + ": No space left on device.\n"});
  }
  // Where the renderer's output is captured.
  dir.Write("stdout", "");
  dir.Write("stderr", "");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const std::vector<std::filesystem::path> before = Listing(dir.path());
    const Result result = Render({c.input, c.output});
    EXPECT_EQ(result.status, 1);
    EXPECT_EQ(result.err, c.message);
    EXPECT_EQ(result.out, "");
    EXPECT_EQ(Listing(dir.path()), before);
  }
}

}  // namespace
}  // namespace plt
