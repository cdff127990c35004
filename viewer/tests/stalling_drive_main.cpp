// stalling_drive [--short-reads | --endless] -f SOURCE MOUNT_POINT: a FUSE
// mirror of SOURCE, read-only, that stops answering on SIGUSR1 and answers
// again on SIGUSR2. A stopped drive takes each request and keeps it, as a
// network server that has hung does: a process whose read was taken cannot
// be killed out of it, and stays stuck in the kernel until the drive answers
// again. With --short-reads, each read gives at most kShortRead bytes, as
// network and FUSE drives may, and the reader gets what the drive gives.
// With --endless, a file never ends: it reports its size, but a read at any
// offset, past the size too, gives the file's bytes over and over.
#define FUSE_USE_VERSION 31

#include <dirent.h>
#include <fcntl.h>
#include <fuse.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <string>

namespace {

constexpr std::size_t kShortRead = 7;

std::atomic<bool> stopped{false};
std::string source;
bool short_reads = false;
bool endless = false;

void Stop(int) { stopped = true; }
void Go(int) { stopped = false; }

// Every request waits here while the drive is stopped.
std::string Taken(const char* path) {
  while (stopped) usleep(10000);
  return source + path;
}

int GetAttributes(const char* path, struct stat* status, fuse_file_info*) {
  return lstat(Taken(path).c_str(), status) == 0 ? 0 : -errno;
}

int ReadFolder(const char* path, void* entries, fuse_fill_dir_t fill, off_t, fuse_file_info*, fuse_readdir_flags) {
  DIR* const folder = opendir(Taken(path).c_str());
  if (folder == nullptr) return -errno;
  while (const dirent* entry = readdir(folder))
    fill(entries, entry->d_name, nullptr, 0, static_cast<fuse_fill_dir_flags>(0));
  closedir(folder);
  return 0;
}

int Open(const char* path, fuse_file_info* file) {
  const int fd = open(Taken(path).c_str(), O_RDONLY);
  if (fd < 0) return -errno;
  file->fh = static_cast<std::uint64_t>(fd);
  file->direct_io = short_reads || endless;  // the reader sees each read as the drive gives it
  return 0;
}

// The file's bytes over and over, from `offset` on.
int ReadEndlessly(int fd, char* into, std::size_t size, off_t offset) {
  struct stat status {};
  if (fstat(fd, &status) != 0) return -errno;
  if (status.st_size == 0) return 0;
  for (std::size_t done = 0; done < size;) {
    const off_t at = static_cast<off_t>((static_cast<std::uint64_t>(offset) + done) % status.st_size);
    const ssize_t count = pread(fd, into + done, std::min<std::size_t>(size - done, status.st_size - at), at);
    if (count <= 0) return count < 0 ? -errno : static_cast<int>(done);
    done += static_cast<std::size_t>(count);
  }
  return static_cast<int>(size);
}

int Read(const char* path, char* into, std::size_t size, off_t offset, fuse_file_info* file) {
  Taken(path);
  if (endless) return ReadEndlessly(static_cast<int>(file->fh), into, size, offset);
  if (short_reads) size = std::min(size, kShortRead);
  const ssize_t count = pread(static_cast<int>(file->fh), into, size, offset);
  return count < 0 ? -errno : static_cast<int>(count);
}

int Release(const char*, fuse_file_info* file) {
  close(static_cast<int>(file->fh));
  return 0;
}

}  // namespace

int main(int argc, char* argv[]) {
  short_reads = argc > 1 && std::strcmp(argv[1], "--short-reads") == 0;
  endless = argc > 1 && std::strcmp(argv[1], "--endless") == 0;
  if (short_reads || endless) {
    --argc;
    ++argv;
  }
  if (argc != 4 || std::strcmp(argv[1], "-f") != 0) return 2;
  source = argv[2];
  signal(SIGUSR1, Stop);
  signal(SIGUSR2, Go);
  fuse_operations operations{};
  operations.getattr = GetAttributes;
  operations.readdir = ReadFolder;
  operations.open = Open;
  operations.read = Read;
  operations.release = Release;
  char* fuse_arguments[] = {argv[0], argv[1], argv[3]};
  return fuse_main(3, fuse_arguments, &operations, nullptr);
}
