// Names as bytes: every byte kept from the file system to the file system,
// and a display form that shows the bytes that are not valid UTF-8.
#include "file_names.h"

#include <gtest/gtest.h>

namespace plt {
namespace {

TEST(FileNamesTest, EveryNameComesBackAsItsBytesAndShowsItsInvalidBytes) {
  const struct {
    QByteArray bytes;
    QString shown;
  } cases[] = {
      {"plain.plt", "plain.plt"},
      {"caf\xc3\xa9.plt", QString::fromUtf8("caf\xc3\xa9.plt")},  // valid UTF-8
      {"caf\xe9.plt", "caf\\xE9.plt"},                            // Latin-1
      {"\xff\xfe", "\\xFF\\xFE"},
      {"\xc3", "\\xC3"},                                              // a sequence cut short
      {"\xc0\xaf", "\\xC0\\xAF"},                                     // an overlong "/"
      {"\xed\xa0\x80", "\\xED\\xA0\\x80"},                            // a surrogate written in UTF-8
      {"\xf4\x90\x80\x80", "\\xF4\\x90\\x80\\x80"},                   // above U+10FFFF
      {"\xf0\x9f\x98\x80!", QString::fromUtf8("\xf0\x9f\x98\x80!")},  // four bytes, valid
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.bytes.toHex().toStdString());
    const QString name = DecodedName(c.bytes);
    EXPECT_EQ(EncodedName(name), c.bytes);
    EXPECT_EQ(DisplayName(name), c.shown);
  }
}

TEST(FileNamesTest, PathsAreTakenApartByTheirText) {
  EXPECT_EQ(ParentFolder("/tmp/a.plt"), "/tmp");
  EXPECT_EQ(ParentFolder("/a.plt"), "/");
  EXPECT_EQ(LastPart("/tmp/a.plt"), "a.plt");
  EXPECT_EQ(AbsolutePath("/tmp//x/../a.plt"), "/tmp/a.plt");
  EXPECT_EQ(AbsolutePath("a.plt"), CurrentFolder() + "/a.plt");
}

}  // namespace
}  // namespace plt
