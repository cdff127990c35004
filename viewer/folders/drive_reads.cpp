#include "drive_reads.h"

#include <vector>

#include "answer_within.h"
#include "file_names.h"
#include "helper_file.h"
#include "local_file.h"
#include "mounted_drives.h"
#include "read_client.h"
#include "read_helper_program.h"
#include "read_routing.h"
#include "window_wait.h"

namespace plt {
namespace {

// The one client of the window; its requests wait as WindowWaits. It is
// never destroyed: when the program exits, its helper finds the socket
// closed and ends.
ReadClient& Client() {
  static ReadClient& client = *new ReadClient(ReadHelperProgram(), kAnswerLimit, PumpWhileWaiting);
  return client;
}

// `read` as one WindowWait.
template <typename Read>
auto Waited(Read read) {
  const WindowWait wait;
  return read();
}

std::string Source(const std::string& path) {
  return DisplayName(DecodedName(QByteArray::fromStdString(path))).toStdString();
}

// A plot file read through the helper; the window's thread handles its
// events between the blocks, as it does while a block is slow to come.
class HelperPlotFile final : public ByteSource {
 public:
  explicit HelperPlotFile(const std::string& path)
      : file_(Waited([&] { return std::make_unique<HelperFile>(Client(), path, Source(path)); })) {}

  std::uint64_t Size() const override {
    return Waited([this] { return file_->Size(); });
  }
  std::size_t ReadAt(std::uint64_t offset, char* into, std::size_t size) const override {
    PumpWhileWaiting();
    return Waited([&] { return file_->ReadAt(offset, into, size); });
  }

 private:
  const std::unique_ptr<HelperFile> file_;
};

// A plot file read in the window's process; the window's thread handles its
// events between the blocks.
class LocalPlotFile final : public ByteSource {
 public:
  explicit LocalPlotFile(const std::string& path) : file_(OpenLocalFile(path)) {}

  std::uint64_t Size() const override { return file_->Size(); }
  std::size_t ReadAt(std::uint64_t offset, char* into, std::size_t size) const override {
    PumpWhileWaiting();
    return file_->ReadAt(offset, into, size);
  }

 private:
  const std::shared_ptr<const ByteSource> file_;
};

FileStatus LookUp(const QString& path) {
  const std::string bytes = EncodedName(path).toStdString();
  if (ReadsThroughHelper(bytes)) return Waited([&] { return Client().Stat(bytes, Source(bytes)); });
  return LookUpPath(bytes);
}

}  // namespace

std::vector<std::string> HelperMountPoints() {
  std::vector<std::string> mount_points;
  for (const QString& mount_point : RemoteMountPoints()) mount_points.push_back(EncodedName(mount_point).toStdString());
  return mount_points;
}

bool ReadsThroughHelper(const std::string& path) { return ReadsThroughHelper(path, HelperMountPoints()); }

FileOpener PlotOpener(bool through_helper) {
  if (through_helper) return [](const std::string& path) { return std::make_shared<HelperPlotFile>(path); };
  return [](const std::string& path) { return std::make_shared<LocalPlotFile>(path); };
}

bool IsFolder(const QString& path) {
  const FileStatus status = LookUp(path);
  return status.error == 0 && status.type == FileType::kFolder;
}

bool Exists(const QString& path) { return LookUp(path).error == 0; }

FolderListing ListFolderWithin(const QString& folder, EntryKind kind) {
  const std::string bytes = EncodedName(folder).toStdString();
  if (ReadsThroughHelper(bytes)) {
    return SortedListing(Waited([&] { return Client().List(bytes, kind, Source(bytes)); }));
  }
  return AnswerWithin<FolderListing>([bytes, kind] { return SortedListing(ReadFolderEntries(bytes, kind)); }, folder);
}

}  // namespace plt
