// The file list: the files of one directory whose names match a plot file
// pattern ("*.plt", "*.hpgl", ...: kPlotFilePatterns) without regard to
// case, sorted, hidden files left out, one selectable at a time. Each entry
// shows its name's display form and keeps the name's every byte. Emits
// Changed() whenever the user selects another entry; the setters emit
// nothing.
#pragma once

#include <QListWidget>

namespace plt {

class FileListBox : public QListWidget {
  Q_OBJECT

 public:
  explicit FileListBox(QWidget* parent);

  QString Directory() const { return directory_; }

  // Shows the files of `directory` with nothing selected and returns true;
  // the directory already shown changes nothing and returns false. Raises
  // the error of a directory that does not answer in time, and then shows
  // `directory` with no files.
  bool SetDirectory(const QString& directory);

  // Reads the directory again, keeping the selected entry where its file is
  // still listed. Raises the error of a directory that does not answer in
  // time, and then stays as it was.
  void Refresh();

  // True when the list shows the file `name` (every byte kept).
  bool Lists(const QString& name) const;

  // The directory and the selected entry joined by "/"; empty when nothing is
  // selected.
  QString FileName() const;

  // Selects the entry of `path`, an absolute clean path, and returns true;
  // false when the list does not show that file.
  bool SelectFile(const QString& path);

 signals:
  void Changed();

 protected:
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void Fill(const QStringList& names);
  QListWidgetItem* EntryOf(const QString& name) const;

  QString directory_;
};

}  // namespace plt
