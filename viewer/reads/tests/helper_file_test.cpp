/*
 * Checks that HelperFile, which reads through a helper process, gives the same bytes, size and
 * error messages as reading with TextFile. Each test starts a ReadClient on the real helper and
 * works on files in a temporary folder.
 */
#include "helper_file.h"

#include <gtest/gtest.h>

#include <string>

#include "messages.h"
#include "special_files.h"
#include "temp_dir.h"
#include "text_file.h"

namespace plt {
namespace {

// More than one read of the helper, with a partial last one.
std::string LongContent() {
  std::string content;
  // The running number makes the lines differ, so a block that is repeated or put in the wrong
  // place shows in the comparison.
  for (int i = 0; content.size() < kMaxReadSize + 1000; ++i) content += "PD" + std::to_string(i) + " 0;\n";
  return content;
}

TEST(HelperFileTest, ReadsTheFileAsTextFileDoes) {
  const testing::TempDir dir;
  const std::string content = LongContent();
  const std::string path = dir.Write("caf\xe9.plt", content);
  ReadClient client(PLT_READ_HELPER);
  const HelperFile file(client, path, "caf.plt");
  EXPECT_EQ(file.Size(), content.size());
  // Asks for ten bytes more than the file holds; the resize to the returned count then exposes a
  // wrong total.
  std::string read(content.size() + 10, '\0');
  read.resize(file.ReadAt(0, read.data(), read.size()));
  EXPECT_EQ(read, content);
  EXPECT_EQ(file.ReadAt(content.size(), read.data(), 10), 0u);
}

TEST(HelperFileTest, RefusesWhatTextFileRefusesWithItsMessage) {
  const testing::TempDir dir;
  const testing::SpecialFiles special(dir.path());
  struct Case {
    std::string path;
    std::string message;
  };
  const Case cases[] = {
      {(dir.path() / "missing.plt").string(), "File not found"},
      {dir.path().string(), "File access denied"},
      {special.fifo, "File access denied"},  // without waiting for a writer
      {special.loop, "Invalid filename"},
  };
  ReadClient client(PLT_READ_HELPER);
  // One client serves all the cases, so a refused open must leave it usable for the next.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    EXPECT_EQ(testing::PlotErrorOf([&] { HelperFile(client, c.path, c.path); }), c.message);
    EXPECT_EQ(testing::PlotErrorOf([&] { TextFile{c.path}; }), c.message);
  }
}

}  // namespace
}  // namespace plt
