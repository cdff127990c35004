#include "bmp_bytes.h"

#include <string>

#include <gtest/gtest.h>

namespace plt {
namespace {

using namespace std::string_literals;

TEST(BmpBytesTest, WritesHeadersAndPaddedRowsFromTheBottomUp) {
  const FilePicture picture{2, 2, 1, {0x00, 0x40, 0x80, 0xFF}};  // top row: 00 40, bottom row: 80 FF
  const std::string header =
      "BM"
      "\x46\0\0\0"  // file size: 54 + 2 rows of 8 bytes
      "\0\0\0\0"
      "\x36\0\0\0"  // pixel data at 54
      "\x28\0\0\0"  // information header size 40
      "\x02\0\0\0\x02\0\0\0"
      "\x01\0\x18\0"              // one plane, 24 bits
      "\0\0\0\0"                  // no compression
      "\x10\0\0\0"                // image size
      "\x61\x0F\0\0\x61\x0F\0\0"  // 3937 dots per metre
      "\0\0\0\0\0\0\0\0"s;
  const std::string rows =
      "\x80\x80\x80\xFF\xFF\xFF\0\0"
      "\0\0\0\x40\x40\x40\0\0"s;
  EXPECT_EQ(BmpBytes(picture), header + rows);
}

// Red, green and blue levels go to the file as blue, green, red.
TEST(BmpBytesTest, WritesColoursAsBlueGreenRed) {
  const FilePicture picture{2, 1, 3, {0x11, 0x22, 0x33, 0xFF, 0x00, 0x80}};
  EXPECT_EQ(BmpBytes(picture).substr(54), "\x33\x22\x11\x80\x00\xFF\0\0"s);
}

}  // namespace
}  // namespace plt
