// Following folders on the disk: the kernel reports each entry created,
// removed, renamed or written and closed in a watched folder (inotify); the
// reports are gathered until the disk has settled, a quarter of a second
// after the last one, but at most a second after the first, so that a file
// rewritten ten times a second is still followed once a second. Then each
// folder's changes are handed over at once, each name once, whatever number
// of events it had.
#pragma once

#include <chrono>
#include <cstdint>
#include <functional>

#include <QElapsedTimer>
#include <QHash>
#include <QObject>
#include <QString>
#include <QTimer>

#include "folder_listing.h"

class QSocketNotifier;

namespace plt {

inline constexpr std::chrono::milliseconds kSettleTime{250};
inline constexpr std::chrono::milliseconds kLongestSettle{1000};

// What became of one name by the time the disk settled.
struct EntryChange {
  bool exists = false;  // the last event left an entry of that name
  bool folder = false;  // the entry is (or was) a folder
};

// The changes in one folder since it last settled.
struct FolderChanges {
  bool anything = false;                // events were lost, or the folder itself went: anything may have changed
  QHash<QString, EntryChange> entries;  // by name, every byte kept
};

// True when `changes` may change a listing of `kind` of the folder: an entry
// of that kind came that `listed` does not hold, or one it holds went.
bool ChangesListing(const FolderChanges& changes, EntryKind kind, const std::function<bool(const QString&)>& listed);

class FolderWatch : public QObject {
  Q_OBJECT

 public:
  // The changes wait while `ready` says no, and are handed over once it says
  // yes at the end of a later settle.
  FolderWatch(std::function<bool()> ready, QObject* parent);
  ~FolderWatch() override;

  // Watches `folders` and no others from now on. A folder that cannot be
  // watched, as on a file system that does not report, is left out.
  void WatchFolders(const QStringList& folders);

 signals:
  void Settled(const QString& folder, const FolderChanges& changes);

 private:
  void ReadEvents();
  void Note(int watch, std::uint32_t mask, const char* name);
  void HandOver();

  std::function<bool()> ready_;
  int inotify_ = -1;
  QSocketNotifier* notifier_ = nullptr;
  QHash<int, QString> folder_of_watch_;
  QHash<int, FolderChanges> pending_;
  QTimer settle_;
  QElapsedTimer since_first_event_;
};

}  // namespace plt
