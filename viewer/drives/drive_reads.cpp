#include "drive_reads.h"

#include <filesystem>
#include <map>

#include "answer_within.h"
#include "file_names.h"
#include "helper_file.h"
#include "local_file.h"
#include "read_client.h"
#include "read_helper_program.h"
#include "read_routing.h"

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

bool IsLargeFile(const std::string& path, std::uintmax_t size) {
  std::error_code error;
  const std::uintmax_t file_size = std::filesystem::file_size(path, error);
  return !error && file_size >= size;
}

FileStatus LookUp(const QString& path) {
  const std::string bytes = EncodedName(path).toStdString();
  const std::string helper_drive = ReadRoutes().HelperDriveOf(bytes);
  if (!helper_drive.empty()) return Waited([&] { return Client(helper_drive).Stat(bytes, Source(bytes)); });
  return LookUpPath(bytes);
}

}  // namespace

PlotFileReads::PlotFileReads(const std::string& path, std::uintmax_t long_file_size)
    : helper_drive_(ReadRoutes().HelperDriveOf(path)) {
  if (!ThroughHelper() && IsLargeFile(path, long_file_size)) busy_.emplace();
}

FileOpener PlotFileReads::Opener() const {
  if (!ThroughHelper()) return [](const std::string& path) { return std::make_shared<LocalPlotFile>(path); };
  return [helper_drive = helper_drive_](const std::string& path) {
    return std::make_shared<HelperPlotFile>(helper_drive, path);
  };
}

bool IsFolder(const QString& path) {
  const FileStatus status = LookUp(path);
  return status.error == 0 && status.type == FileType::kFolder;
}

bool Exists(const QString& path) { return LookUp(path).error == 0; }

FolderListing ListFolderWithin(const QString& folder, EntryKind kind) {
  const std::string bytes = EncodedName(folder).toStdString();
  const std::string helper_drive = ReadRoutes().HelperDriveOf(bytes);
  if (!helper_drive.empty()) {
    return SortedListing(Waited([&] { return Client(helper_drive).List(bytes, kind, Source(bytes)); }));
  }
  return AnswerWithin<FolderListing>([bytes, kind] { return SortedListing(ReadFolderEntries(bytes, kind)); }, folder);
}

}  // namespace plt
