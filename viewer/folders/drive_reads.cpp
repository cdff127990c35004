#include "drive_reads.h"

#include <map>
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

// The client of the drive `helper_drive`; its requests wait as
// WindowWaits. Clients are never destroyed: when the program exits, their
// helpers find their sockets closed and end.
ReadClient& Client(const std::string& helper_drive) {
  static auto& clients = *new std::map<std::string, ReadClient>;
  return clients.try_emplace(helper_drive, ReadHelperProgram(), kAnswerLimit, PumpWhileWaiting).first->second;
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
  HelperPlotFile(const std::string& helper_drive, const std::string& path)
      : file_(Waited([&] { return std::make_unique<HelperFile>(Client(helper_drive), path, Source(path)); })) {}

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
  const std::string helper_drive = HelperDriveOf(bytes);
  if (!helper_drive.empty()) return Waited([&] { return Client(helper_drive).Stat(bytes, Source(bytes)); });
  return LookUpPath(bytes);
}

}  // namespace

std::vector<std::string> HelperMountPoints() {
  std::vector<std::string> mount_points;
  for (const QString& mount_point : RemoteMountPoints()) mount_points.push_back(EncodedName(mount_point).toStdString());
  return mount_points;
}

std::string HelperDriveOf(const std::string& path) { return HelperDrive(path, HelperMountPoints()); }

FileOpener PlotOpener(const std::string& helper_drive) {
  if (helper_drive.empty()) return [](const std::string& path) { return std::make_shared<LocalPlotFile>(path); };
  return [helper_drive](const std::string& path) { return std::make_shared<HelperPlotFile>(helper_drive, path); };
}

bool IsFolder(const QString& path) {
  const FileStatus status = LookUp(path);
  return status.error == 0 && status.type == FileType::kFolder;
}

bool Exists(const QString& path) { return LookUp(path).error == 0; }

FolderListing ListFolderWithin(const QString& folder, EntryKind kind) {
  const std::string bytes = EncodedName(folder).toStdString();
  const std::string helper_drive = HelperDriveOf(bytes);
  if (!helper_drive.empty()) {
    return SortedListing(Waited([&] { return Client(helper_drive).List(bytes, kind, Source(bytes)); }));
  }
  return AnswerWithin<FolderListing>([bytes, kind] { return SortedListing(ReadFolderEntries(bytes, kind)); }, folder);
}

}  // namespace plt
