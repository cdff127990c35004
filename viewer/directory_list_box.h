// The directory list of one drive: the drive's root, each level down to the
// current directory, then the current directory's subdirectories that are
// not hidden, sorted. A click selects an entry; a double click or Enter
// opens it, which makes it the current directory and emits Changed().
#pragma once

#include <QHash>
#include <QListWidget>

namespace plt {

class DirectoryListBox : public QListWidget {
  Q_OBJECT

 public:
  DirectoryListBox(const QString& drive, const QString& directory, QWidget* parent);

  QString Directory() const { return directory_; }

  // Moves to the directory last current on `drive` (at first its root) and
  // returns true; the same drive changes nothing and returns false. Raises
  // the I/O error of a directory that cannot be read, or the error of one
  // that does not answer in time, and then stays where it was.
  bool SetDrive(const QString& drive);

  // Makes `directory` current; the current directory itself changes nothing.
  // Raises the errors of SetDrive.
  void OpenDirectory(const QString& directory);

 signals:
  void Changed();

 protected:
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void MoveTo(const QString& directory, const QStringList& subdirectories);
  void Fill(const QStringList& subdirectories);
  void AddEntry(const QString& name, const QString& path, int level, QStyle::StandardPixmap icon);
  void OpenEntry(const QListWidgetItem* item);

  QString drive_;
  QString directory_;
  QHash<QString, QString> directory_of_drive_;
};

}  // namespace plt
