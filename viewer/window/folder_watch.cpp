/*
 * Turns raw inotify events into one batch of changes per watched folder. ReadEvents drains the
 * descriptor and Note folds each event into the pending changes, keyed by watch descriptor. Each
 * read that leaves changes pending restarts a single-shot timer, whose timeout has HandOver emit
 * them. WatchFolders must have run first, since events of unknown watches are dropped.
 */
#include "folder_watch.h"

#include <sys/inotify.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <utility>

#include <QSocketNotifier>

#include "file_names.h"
#include "read_routing.h"

namespace plt {
namespace {

constexpr std::uint32_t kCame = IN_CREATE | IN_MOVED_TO | IN_CLOSE_WRITE;
constexpr std::uint32_t kWent = IN_DELETE | IN_MOVED_FROM;
// The kernel sends IN_IGNORED and IN_UNMOUNT unasked, so they are tested for here but not
// requested below.
constexpr std::uint32_t kFolderWent = IN_DELETE_SELF | IN_MOVE_SELF | IN_IGNORED | IN_UNMOUNT;
constexpr std::uint32_t kWatchedEvents = kCame | kWent | IN_DELETE_SELF | IN_MOVE_SELF | IN_ONLYDIR;

}  // namespace

bool ChangesListing(const FolderChanges& changes, EntryKind kind, const std::function<bool(const QString&)>& listed) {
  if (changes.anything) return true;
  for (auto entry = changes.entries.cbegin(); entry != changes.entries.cend(); ++entry) {
    const bool of_kind = entry->folder == (kind == EntryKind::kFolder);
    // A name created and deleted again before the settle, or a listed file merely rewritten,
    // compares equal here and does not count as a change.
    if (of_kind && NameFits(EncodedName(entry.key()).constData(), kind) && entry->exists != listed(entry.key())) {
      return true;
    }
  }
  return false;
}

FolderWatch::FolderWatch(std::function<bool()> ready, QObject* parent)
    : QObject(parent), ready_(std::move(ready)), inotify_(inotify_init1(IN_NONBLOCK | IN_CLOEXEC)) {
  settle_.setSingleShot(true);
  connect(&settle_, &QTimer::timeout, this, &FolderWatch::HandOver);
  // Without a descriptor there is no notifier and WatchFolders returns at once, so nothing is ever
  // reported.
  if (inotify_ < 0) return;
  notifier_ = new QSocketNotifier(inotify_, QSocketNotifier::Read, this);
  connect(notifier_, &QSocketNotifier::activated, this, &FolderWatch::ReadEvents);
}

FolderWatch::~FolderWatch() {
  if (inotify_ >= 0) close(inotify_);
}

void FolderWatch::WatchFolders(const QStringList& folders) {
  if (inotify_ < 0) return;
  for (auto watch = folder_of_watch_.begin(); watch != folder_of_watch_.end();) {
    if (folders.contains(*watch)) {
      ++watch;
      continue;
    }
    inotify_rm_watch(inotify_, watch.key());
    // Events of this watch still queued in the kernel are dropped by Note, which no longer finds
    // its key.
    pending_.remove(watch.key());
    watch = folder_of_watch_.erase(watch);
  }
  // Adding a watch looks the folder up, which on a drive that has stopped
  // answering would hang: such folders follow the disk by F5 alone.
  const ReadRoutes routes;
  for (const QString& folder : folders) {
    const QByteArray bytes = EncodedName(folder);
    if (folder_of_watch_.values().contains(folder) || routes.ThroughHelper(bytes.toStdString())) {
      continue;
    }
    const int watch = inotify_add_watch(inotify_, bytes.constData(), kWatchedEvents);
    if (watch >= 0) folder_of_watch_.insert(watch, folder);
  }
}

void FolderWatch::ReadEvents() {
  alignas(inotify_event) char buffer[64 * 1024];
  ssize_t size;
  // The descriptor is non-blocking, so the read fails once the queue is empty and ends the loop
  // instead of hanging the window.
  while ((size = read(inotify_, buffer, sizeof buffer)) > 0) {
    for (const char* at = buffer; at < buffer + size;) {
      const auto* event = reinterpret_cast<const inotify_event*>(at);
      Note(event->wd, event->mask, event->len > 0 ? event->name : nullptr);
      at += sizeof(inotify_event) + event->len;
    }
  }
  if (pending_.isEmpty()) return;
  if (!since_first_event_.isValid()) since_first_event_.start();
  const auto left = kLongestSettle - std::chrono::milliseconds(since_first_event_.elapsed());
  // With 900 ms gone since the first event the timer gets 100 ms, not 250; past 1000 ms it gets 0.
  settle_.start(std::clamp(left, std::chrono::milliseconds(0), std::chrono::milliseconds(kSettleTime)));
}

// Lost events concern every folder watched.
void FolderWatch::Note(int watch, std::uint32_t mask, const char* name) {
  // Tested before the lookup, because an overflow event carries the watch descriptor -1.
  if (mask & IN_Q_OVERFLOW) {
    for (const int each : folder_of_watch_.keys()) pending_[each].anything = true;
    return;
  }
  if (!folder_of_watch_.contains(watch)) return;
  FolderChanges& changes = pending_[watch];
  if (mask & kFolderWent) {
    changes.anything = true;
    return;
  }
  if (name == nullptr) return;
  // The last event for a name overwrites earlier ones, so a delete followed by a create leaves
  // exists true.
  changes.entries[DecodedName(QByteArray(name))] = {(mask & kCame) != 0, (mask & IN_ISDIR) != 0};
}

// A handler that runs, or a modal dialog, keeps the changes waiting, so that
// they never run inside another handler nor stack up behind an error box.
void FolderWatch::HandOver() {
  if (!ready_()) {
    settle_.start(kSettleTime);
    return;
  }
  since_first_event_.invalidate();
  // Taken out before emitting, as a slot may call WatchFolders, which alters pending_. For the
  // same reason the folder is looked up anew for each entry, and one no longer watched is skipped.
  const QHash<int, FolderChanges> settled = std::exchange(pending_, {});
  for (auto changes = settled.cbegin(); changes != settled.cend(); ++changes) {
    const QString folder = folder_of_watch_.value(changes.key());
    if (!folder.isEmpty()) emit Settled(folder, *changes);
  }
}

}  // namespace plt
