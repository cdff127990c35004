#include "bmp_bytes.h"

#include <string>

#include <gtest/gtest.h>

namespace plt {
namespace {

using namespace std::string_literals;

TEST(BmpBytesTest, WritesHeadersAndPaddedRowsFromTheBottomUp) {
  const GreyPicture picture{2, 2, {0x00, 0x40, 0x80, 0xFF}};  // top row: 00 40, bottom row: 80 FF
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

}  // namespace
}  // namespace plt
