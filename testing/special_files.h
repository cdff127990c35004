// Paths that name something other than a plain file, for tests of how the
// reader refuses them.
#pragma once

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <filesystem>
#include <string>

namespace plt::testing {

// A FIFO, a listening-free bound socket and a symbolic link to itself, made in
// `folder` and named like plot files.
class SpecialFiles {
 public:
  explicit SpecialFiles(const std::filesystem::path& folder)
      : fifo((folder / "fifo.plt").string()),
        socket_path((folder / "socket.plt").string()),
        loop((folder / "loop.plt").string()) {
    mkfifo(fifo.c_str(), 0600);
    std::filesystem::create_symlink(loop, loop);
    socket_fd_ = socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    socket_path.copy(address.sun_path, sizeof(address.sun_path) - 1);
    bind(socket_fd_, reinterpret_cast<sockaddr*>(&address), sizeof(address));
  }
  ~SpecialFiles() { close(socket_fd_); }
  SpecialFiles(const SpecialFiles&) = delete;
  SpecialFiles& operator=(const SpecialFiles&) = delete;

  const std::string fifo;
  const std::string socket_path;
  const std::string loop;

 private:
  int socket_fd_ = -1;
};

}  // namespace plt::testing
