// Hostile files chosen in the window: each gives its message at once, or a
// picture, and the window goes on.
#include <sys/stat.h>

#include <QFile>

#include "modal_answers.h"
#include "viewer_fixture.h"

namespace plt::testing {
namespace {

class BadFileTest : public ViewerTest {
 protected:
  void SetUp() override {
    WriteFile("good.plt", kCorner);
    WriteFile("bad.plt", "");
    StartWindow();
  }
  // Puts something else in the place of the listed bad.plt.
  void Replace(const std::function<void(const QString&)>& make) {
    const QString path = FolderPath("bad.plt");
    QFile::remove(path);
    make(path);
  }
  void ExpectWindowGoesOn() {
    ChooseFile("good.plt");
    EXPECT_EQ(BlackPixels(Picture()), CornerPixels());
    EXPECT_EQ(LabelText(), FolderPath("good.plt"));
  }
};

TEST_F(BadFileTest, ContentsGiveTheirMessageOrAPicture) {
  QByteArray junk;
  for (int i = 0; i < 65536; ++i) junk += static_cast<char>((i * 7919) % 251 == 'P' ? 0 : (i * 7919) % 251);
  const QByteArray digits(1000000, '9');
  const struct {
    const char* what;
    QByteArray content;
    std::optional<QString> message;
    bool drawn = false;
  } cases[] = {
      {"binary junk", junk, std::nullopt},
      {"only NUL bytes", QByteArray(65536, '\0'), std::nullopt},
      // One long line of several commands: read as the plotter language.
      {"CR-only line ends", "PU0 0;\rPD2400 0;\r", std::nullopt, true},
      {"a million-digit Y", "PD1 " + digits + ";",
       "'" + QString(100, '9') + "..." + QString(100, '9') + "' is not a valid floating point value."},
      {"an overflowing exponent", "PD1E400 0;", "Floating point overflow."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Replace([&](const QString& path) {
      QFile file(path);
      ASSERT_TRUE(file.open(QIODevice::WriteOnly));
      file.write(c.content);
    });
    EXPECT_EQ(ErrorShownBy([&] { ChooseFile("bad.plt"); }), c.message);
    EXPECT_EQ(BlackPixels(Picture()).empty(), !c.drawn);
    ExpectWindowGoesOn();
  }
}

// The reader refuses what is not a plain file (the core's tests hold the
// whole table); a FIFO, which has no writer, must not block the window.
TEST_F(BadFileTest, AFifoIsRefusedAtOnce) {
  ChooseFile("good.plt");
  Replace([](const QString& path) { ASSERT_EQ(mkfifo(QFile::encodeName(path).constData(), 0600), 0); });
  EXPECT_EQ(ErrorShownBy([&] { ChooseFile("bad.plt"); }), "File access denied.");
  EXPECT_EQ(LabelText(), FolderPath("bad.plt"));
  ExpectWindowGoesOn();
}

}  // namespace
}  // namespace plt::testing
