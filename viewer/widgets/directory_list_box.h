// The directory list of one drive: the drive's root, each level down to the
// current directory, then the current directory's subdirectories that are
// not hidden, sorted. A click selects an entry; a double click or Enter asks
// to open it (OpenRequested), which the list leaves to its owner. The
// setters emit nothing. Entries show their names' display form and keep the
// paths' every byte.
#pragma once

#include <QHash>
#include <QListWidget>

namespace plt {

class DirectoryListBox : public QListWidget {
  Q_OBJECT

 public:
  // Starts at `directory` of `drive` with no entries, until FillAtStart.
  DirectoryListBox(const QString& drive, const QString& directory, QWidget* parent);

  QString Directory() const { return directory_; }

  // Lists the start directory; one that cannot be read has no
  // subdirectories. Raises the error of a directory that does not answer in
  // time, and then the list stays empty.
  void FillAtStart();

  // Moves to the directory last current on `drive` (at first its root) and
  // returns true; the same drive changes nothing and returns false. Raises
  // the I/O error of a directory that cannot be read, or the error of one
  // that does not answer in time, and then stays where it was.
  bool SetDrive(const QString& drive);

  // Reads the current directory again, keeping the selected entry where it
  // is still listed. Raises the error of a directory that does not answer in
  // time.
  void Refresh();

  // True when the list shows the subdirectory `name` (every byte kept) of the
  // current directory.
  bool ListsSubdirectory(const QString& name) const;

  // Makes `directory` current and returns true; the current directory itself
  // changes nothing and returns false. Raises the errors of SetDrive, and
  // then highlights the current directory.
  bool OpenDirectory(const QString& directory);

 signals:
  // The user opened the entry of `directory`.
  void OpenRequested(const QString& directory);

 protected:
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void MoveTo(const QString& directory, const QStringList& subdirectories);
  void Fill(const QStringList& subdirectories);
  int Depth() const;
  void AddEntry(const QString& name, const QString& path, int level, QStyle::StandardPixmap icon);
  void RequestOpen(const QListWidgetItem* item);

  QString drive_;
  QString directory_;
  QHash<QString, QString> directory_of_drive_;
};

}  // namespace plt
