/*
 * Lists one kind of entry of a folder under AnswerWithin's time limit; the callers differ in the
 * kind they ask for and in whether a folder that cannot be opened is an error.
 */
#include "folder_reads.h"

#include "answer_within.h"
#include "folder_listing.h"
#include "plot_error.h"

namespace plt {
namespace {

QStringList NamesWithin(const QString& folder, EntryKind kind) {
  // Only the names are passed on, so open_error is lost to the caller.
  return AnswerWithin<QStringList>([folder, kind] { return ListFolder(folder, kind).names; }, folder);
}

}  // namespace

QStringList SubfolderNames(const QString& folder) { return NamesWithin(folder, EntryKind::Folder); }

QStringList SubfolderNamesToOpen(const QString& folder) {
  return AnswerWithin<QStringList>(
      [folder] {
        FolderListing listing = ListFolder(folder, EntryKind::Folder);
        if (listing.open_error != 0) throw IoErrorFromErrno(listing.open_error);
        return std::move(listing.names);
      },
      folder);
}

QStringList PlotFileNames(const QString& folder) { return NamesWithin(folder, EntryKind::PlotFile); }

}  // namespace plt
