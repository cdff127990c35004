/*
 * Drives one TForm1 from a test: builds it in a chosen current directory, sends mouse events to
 * its controls, and reads back lists, labels and pixels. StartWindow has to come before the
 * methods that touch a control, as Find looks controls up by name under window_. File names are
 * turned into bytes by EncodedName before the standard library uses them. The current directory
 * belongs to the whole process, so the constructor keeps it and the destructor puts it back.
 */
#include "viewer_fixture.h"

#include <filesystem>
#include <fstream>

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QListWidget>
#include <QScreen>
#include <QSettings>
#include <QTest>
#include <QTimer>

#include "file_names.h"
#include "viewer_settings.h"

namespace plt::testing {

// The first run ends at x 119 because a line leaves out its end pixel, but (120, 250) is still
// black as the start of the second line, which in turn leaves out (120, 150): 100 and 100 pixels.
Pixels CornerPixels() { return Sorted({PixelRun(20, 250, 119, 250), PixelRun(120, 151, 120, 250)}); }

Pixels BlackPixels(const QImage& picture) {
  Pixels pixels;
  for (int y = 0; y < picture.height(); ++y) {
    for (int x = 0; x < picture.width(); ++x) {
      if (picture.pixelColor(x, y) == Qt::black) pixels.push_back({x, y});
    }
  }
  return pixels;
}

// Each test starts as at the first start, with no settings kept.
ViewerTest::ViewerTest() : previous_directory_(QDir::currentPath()) { QSettings(kSettingsName, kSettingsName).clear(); }

// The folder goes by its bytes: QTemporaryDir would leave the names that are
// not valid UTF-8 behind.
ViewerTest::~ViewerTest() {
  // The window goes first, while its folder still exists, and the process leaves the folder before
  // it is removed.
  window_.reset();
  QDir::setCurrent(previous_directory_);
  std::filesystem::remove_all(folder_.path().toStdString());
}

QString ViewerTest::FolderPath(const QString& name) const { return folder_.filePath(name); }

void ViewerTest::WriteFile(const QString& name, const QByteArray& text) const {
  std::ofstream file(EncodedName(FolderPath(name)).toStdString(), std::ios::binary | std::ios::trunc);
  // The flush makes a failed write show in this check; without it, buffered text could fail
  // unnoticed when the file closes.
  ASSERT_TRUE(file.write(text.constData(), text.size()).flush()) << name.toStdString();
}

void ViewerTest::ReplaceFile(const QString& name, const QByteArray& text) const {
  // The temporary file, such as a.plt.partial for a.plt, lies in the same folder, so the rename
  // stays within one file system and replaces the old file in one step.
  const QString temporary = name + ".partial";
  WriteFile(temporary, text);
  std::error_code error;
  std::filesystem::rename(EncodedName(FolderPath(temporary)).toStdString(), EncodedName(FolderPath(name)).toStdString(),
                          error);
  ASSERT_FALSE(error) << error.message();
}

void ViewerTest::MakeFolder(const QString& name) const {
  std::error_code error;
  std::filesystem::create_directories(EncodedName(FolderPath(name)).toStdString(), error);
  ASSERT_FALSE(error) << error.message();
}

void ViewerTest::StartWindow(const QString& folder, std::uintmax_t long_redraw_file_size) {
  ASSERT_TRUE(QDir::setCurrent(folder));
  window_ = std::make_unique<TForm1>(long_redraw_file_size);
  window_->show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(window_.get()));
}

QStringList ViewerTest::Entries(const char* list) const {
  QStringList entries;
  const auto* widget = Find<QListWidget>(list);
  for (int row = 0; row < widget->count(); ++row) entries.append(widget->item(row)->text());
  return entries;
}

QPoint ViewerTest::EntryCentre(const char* list, const QString& entry) const {
  auto* widget = Find<QListWidget>(list);
  const QList<QListWidgetItem*> items = widget->findItems(entry, Qt::MatchExactly);
  EXPECT_EQ(items.size(), 1) << entry.toStdString();
  // A missing entry has already failed the test; the null point only keeps the code below from
  // using an empty list.
  if (items.isEmpty()) return {};
  // Scrolling comes first because visualItemRect is relative to the viewport and changes with the
  // scroll position.
  widget->scrollToItem(items.front());
  return widget->visualItemRect(items.front()).center();
}

void ViewerTest::ClickEntry(const char* list, const QString& entry) {
  QTest::mouseClick(Find<QListWidget>(list)->viewport(), Qt::LeftButton, {}, EntryCentre(list, entry));
}

// The events of a real double click: press, release, double click, release.
void ViewerTest::DoubleClickEntry(const char* list, const QString& entry) {
  QWidget* const viewport = Find<QListWidget>(list)->viewport();
  // Measured once, so that all four events land on the same point.
  const QPoint centre = EntryCentre(list, entry);
  QTest::mousePress(viewport, Qt::LeftButton, {}, centre);
  QTest::mouseRelease(viewport, Qt::LeftButton, {}, centre);
  QTest::mouseDClick(viewport, Qt::LeftButton, {}, centre);
  QTest::mouseRelease(viewport, Qt::LeftButton, {}, centre);
}

void ViewerTest::Click(const char* button, int times) {
  auto* widget = Find<QAbstractButton>(button);
  for (int i = 0; i < times; ++i) QTest::mouseClick(widget, Qt::LeftButton);
}

QStringList ViewerTest::SelectedFiles() const {
  QStringList names;
  for (const QListWidgetItem* item : Find<QListWidget>("FileListBox1")->selectedItems()) names.append(item->text());
  return names;
}

QString ViewerTest::LabelText() const { return Find<QLabel>("Label1")->text(); }

QImage ViewerTest::Picture() const { return Find<QWidget>("Image1")->grab().toImage(); }

void ViewerTest::WaitForRedraw() const {
  QApplication::processEvents();  // the window's events, which may ask for a redraw
  const auto* timer = Find<QTimer>("RedrawTimer");
  while (timer->isActive()) QTest::qWait(1);
}

QImage ViewerTest::ShownPicture() const {
  QTest::qWait(50);
  const auto* image = Find<QWidget>("Image1");
  // grabWindow takes its rectangle relative to the window, so the picture's corner is mapped to
  // window coordinates.
  const QPoint at = image->mapTo(window_.get(), QPoint(0, 0));
  return window_->screen()->grabWindow(window_->winId(), at.x(), at.y(), image->width(), image->height()).toImage();
}

QColor ViewerTest::StripColour(const char* strip) const {
  return Find<QWidget>(strip)->grab().toImage().pixelColor(2, 2);
}

QColor ViewerTest::ButtonFace() const { return window_->palette().color(QPalette::Button); }

std::set<std::string> ViewerTest::RedStrips() const {
  std::set<std::string> red;
  for (const char* strip : {"Panel2", "Panel3", "Panel4", "Panel5"}) {
    const QColor colour = StripColour(strip);
    if (colour == Qt::red) {
      red.insert(strip);
    } else {
      // A strip that is neither red nor button face fails the test but does not stop the scan.
      EXPECT_EQ(colour, ButtonFace()) << strip;
    }
  }
  return red;
}

}  // namespace plt::testing
