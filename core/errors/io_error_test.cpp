/*
 * Runs every errno value named in the switch, and two that fall to its default, through
 * IoErrorFromErrno, and checks both the text and the code kept.
 */
#include <cerrno>

#include <gtest/gtest.h>

#include "plot_error.h"

namespace plt {
namespace {

TEST(IoErrorFromErrnoTest, MapsEachErrnoToItsMessage) {
  struct Case {
    int code;
    const char* message;
  } const cases[] = {
      {ENOENT, "File not found"},
      {ENOTDIR, "Invalid filename"},
      {ENAMETOOLONG, "Invalid filename"},
      {ELOOP, "Invalid filename"},
      {EMFILE, "Too many open files"},
      {ENFILE, "Too many open files"},
      {EACCES, "File access denied"},
      {EPERM, "File access denied"},
      {EISDIR, "File access denied"},
      {ENOSPC, "Disk full"},
      {EIO, "I/O error 5"},
      {EBADF, "I/O error 9"},
  };
  for (const Case& c : cases) {
    const IoError error = IoErrorFromErrno(c.code);
    // Compares the characters; EXPECT_EQ on two char pointers would compare addresses.
    EXPECT_STREQ(error.what(), c.message) << c.code;
    EXPECT_EQ(error.code(), c.code);
  }
}

}  // namespace
}  // namespace plt
