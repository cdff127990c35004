#include "text_file.h"

#include <algorithm>
#include <filesystem>
#include <memory>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "counted_reads.h"
#include "line_filter.h"
#include "messages.h"
#include "reference_lines.h"
#include "special_files.h"
#include "temp_dir.h"

namespace plt {
namespace {

using namespace std::string_literals;
using Lines = std::vector<std::string>;
using testing::CountedReads;

Lines ReadAll(TextFile& file) {
  Lines lines;
  file.ForEachLine([&lines](std::string_view line) { lines.emplace_back(line); });
  return lines;
}

Lines ReadContent(const std::string& content, LineFilter filter = {}) {
  testing::TempDir dir;
  TextFile file(dir.Write("lines.plt", content), filter);
  return ReadAll(file);
}

TEST(TextFileTest, SplitsLines) {
  const struct {
    std::string content;
    Lines lines;
  } cases[] = {
      {"", {}},
      {"A", {"A"}},
      {"A\n", {"A"}},  // a final line break gives no extra empty line
      {"A\nB", {"A", "B"}},
      {"A\r\nB\r\n", {"A", "B"}},
      {"\n", {""}},
      {"\n\n", {"", ""}},
      {"A\rB\rC\r", {"ABC"}},  // lone CRs are dropped: one long line
      {"A\r\r\nB", {"A", "B"}},
      {"A\r", {"A"}},
      {"A\n\r", {"A", ""}},
      {"A\0B\n"s, {"A\0B"s}},  // 0x00 is an ordinary byte here
  };
  for (const auto& c : cases) EXPECT_EQ(ReadContent(c.content), c.lines) << c.content;
}

TEST(TextFileTest, StopsAtTheEndOfFileByte) {
  const struct {
    std::string content;
    Lines lines;
  } cases[] = {
      {"\x1A", {}},
      {"A\n\x1A", {"A"}},
      {"A\n\x1A"
       "B\n",
       {"A"}},  // at the start of a line it ends the input
      {"AB\x1A"
       "cd\nEF\n",
       {"AB", "EF"}},  // inside a line it ends the line's text
      {"AB\x1A\nCD", {"AB", "CD"}},
      {"AB\x1A\r\nCD", {"AB", "CD"}},
      {"AB\x1A"
       "cd\x1A"
       "ef\nGH",
       {"AB"}},  // a second one on the same line ends the input
      {"AB\x1A"
       "cd\r\x1A\nGH",
       {"AB"}},
      {"\r\x1A"
       "A\nB",
       {"", "B"}},  // after a dropped CR it is inside the line
  };
  for (const auto& c : cases) EXPECT_EQ(ReadContent(c.content), c.lines) << c.content;
}

TEST(TextFileTest, JoinsLinesAcrossReadBlocks) {
  const std::string long_line(TextFile::kBlockSize - 1, 'A');
  // The CR of a CR LF is the last byte of the first block.
  EXPECT_EQ(ReadContent(long_line + "\r\nB"), (Lines{long_line, "B"}));
  // A 0x1A as the first byte of a block behaves as anywhere else.
  const std::string block_line(TextFile::kBlockSize, 'A');
  EXPECT_EQ(ReadContent(block_line + "\x1A"
                                     "x\nB"),
            (Lines{block_line, "B"}));
  EXPECT_EQ(ReadContent(block_line + "\nB"), (Lines{block_line, "B"}));
  const std::string two_blocks = long_line + "\r" + long_line + "\r";
  EXPECT_EQ(ReadContent(two_blocks + "\nC"), (Lines{long_line + long_line, "C"}));
}

TEST(TextFileTest, JoinsLinesAcrossTheFirstRead) {
  const std::size_t first = TextFile::kFirstReadSize;
  const struct {
    std::string content;
    Lines lines;
  } cases[] = {
      {std::string(first - 1, 'A') + "\r\nB", {std::string(first - 1, 'A'), "B"}},
      {std::string(first - 1, 'A') + "\rC\nB", {std::string(first - 1, 'A') + "C", "B"}},
      {std::string(first, 'A') + "\x1Ax\nB", {std::string(first, 'A'), "B"}},
      {std::string(first, 'A') + "\nB", {std::string(first, 'A'), "B"}},
      {"B\n" + std::string(first - 2, 'A'), {"B", std::string(first - 2, 'A')}},
      {"B\n" + std::string(first, 'A') + "\n", {"B", std::string(first, 'A')}},
  };
  for (const auto& c : cases) EXPECT_EQ(ReadContent(c.content), c.lines) << c.content.size();
}

TEST(TextFileTest, ReadsASmallFileInOneReadOfAPageAtMost) {
  const std::string content = "PU0 0;\nPD2400 0;\nPD2400 2400;\nPD0 0;\n";
  const auto source = std::make_shared<CountedReads>(content);
  TextFile file(source);
  EXPECT_EQ(ReadAll(file), (Lines{"PU0 0;", "PD2400 0;", "PD2400 2400;", "PD0 0;"}));
  EXPECT_EQ(source->reads, 1);
  EXPECT_EQ(source->asked, TextFile::kFirstReadSize);
  // A reader of a range asks for no more than the range.
  TextFile part(file, ByteRange{7, 17});
  EXPECT_EQ(ReadAll(part), (Lines{"PD2400 0;"}));
  EXPECT_EQ(source->reads, 2);
  EXPECT_EQ(source->asked, TextFile::kFirstReadSize + 10);
}

bool StartsWithA(std::string_view head) { return head[0] == 'A'; }

TEST(TextFileTest, KeepsOnlyTheHeadOfLinesTheFilterRejects) {
  const std::string junk(3 * TextFile::kBlockSize, 'x');
  const LineFilter lines_of_a{StartsWithA};
  EXPECT_EQ(ReadContent("IN" + junk + "\nAD1 2;\nA\rD3 4;\n", lines_of_a), (Lines{"IN", "AD1 2;", "AD3 4;"}));
  // Without a digest a wanted line is held whole, however long.
  EXPECT_EQ(ReadContent("AD" + junk + "\n", lines_of_a), (Lines{"AD" + junk}));
}

// Gives each long line as its length and its first and last bytes.
class LengthDigest final : public LongLineDigest {
 public:
  void Add(std::string_view bytes) override {
    if (length_ == 0) first_ = bytes.front();
    length_ += bytes.size();
    last_ = bytes.back();
  }
  void Finish(std::string& line) override {
    line = first_ + std::to_string(length_) + last_;
    length_ = 0;
  }

 private:
  std::size_t length_ = 0;
  char first_ = 0;
  char last_ = 0;
};

std::unique_ptr<LongLineDigest> MakeLengthDigest() { return std::make_unique<LengthDigest>(); }

TEST(TextFileTest, HandsLongGatheredLinesToTheDigest) {
  const LineFilter digested{StartsWithA, MakeLengthDigest};
  const std::size_t held = TextFile::kHeldLineBytes;
  const std::string block_line(TextFile::kBlockSize - 2, 'x');
  const std::string long_line = "A" + std::string(3 * TextFile::kBlockSize, 'y') + "z";
  // Lines within a block, after its first, are passed on in place, whole:
  // here in the block after the first read.
  const std::string in_place = "A" + std::string(TextFile::kBlockSize - 4, 'x');
  const std::string first_read(TextFile::kFirstReadSize - 1, 'B');
  EXPECT_EQ(ReadContent(first_read + "\nB\n" + in_place + "\nB", digested), (Lines{"BB", "B", in_place, "B"}));
  // A line gathered across blocks goes to the digest past kHeldLineBytes,
  // the lone CRs dropped; a rejected one is cut down to its head.
  EXPECT_EQ(ReadContent(block_line + "\nA" + std::string(held - 1, 'y') + "\r\n", digested),
            (Lines{"xx", "A" + std::string(held - 1, 'y')}));
  EXPECT_EQ(ReadContent(block_line + "\nA" + std::string(held, 'y') + "\r\n", digested),
            (Lines{"xx", "A" + std::to_string(held + 1) + "y"}));
  EXPECT_EQ(ReadContent(long_line + "\nB\n" + long_line + "\r\r\n", digested),
            (Lines{"A" + std::to_string(long_line.size()) + "z", "B", "A" + std::to_string(long_line.size()) + "z"}));
  EXPECT_EQ(ReadContent("B" + long_line +
                            "\x1A"
                            "A\nA",
                        digested),
            (Lines{"BA", "A"}));
}

// Random content, mostly short lines, with the special bytes now and then.
std::string RandomContent(std::mt19937_64& random, std::size_t size) {
  static constexpr char kBytes[] = "PD12 ;\n\n\n\n\r\n\r\x1A";
  std::uniform_int_distribution<std::size_t> pick(0, sizeof(kBytes) - 2);
  std::bernoulli_distribution rare_end_of_file(0.02);
  std::string content(size, ' ');
  for (char& c : content) {
    c = kBytes[pick(random)];
    if (c == '\x1A' && !rare_end_of_file(random)) c = 'U';
  }
  return content;
}

TEST(TextFileTest, SplitsContentAsTheRulesSay) {
  // The corner cases of the rules, then random content.
  const std::string worked_out[] = {
      "",
      "A",
      "A\n",
      "A\nB",
      "A\r\nB\r\n",
      "\n\n",
      "A\rB\rC\r",
      "A\r\r\nB",
      "A\n\r",
      "A\0B\n"s,
      "\x1A",
      "A\n\x1A"
      "B\n",
      "AB\x1A"
      "cd\nEF\n",
      "AB\x1A\r\nCD",
      "AB\x1A"
      "cd\x1A"
      "ef\nGH",
      "\r\x1A"
      "A\nB",
  };
  for (const std::string& content : worked_out) {
    EXPECT_EQ(ReadContent(content), testing::ReferenceLines(content)) << ::testing::PrintToString(content);
  }
  std::mt19937_64 random(4);
  std::uniform_int_distribution<std::size_t> small_size(0, 300);
  for (int i = 0; i < 1000; ++i) {
    const std::string content = RandomContent(random, small_size(random));
    ASSERT_EQ(ReadContent(content), testing::ReferenceLines(content)) << ::testing::PrintToString(content);
  }
  // Contents over several blocks, with few 0x1A bytes so that most are read to the end.
  for (int i = 0; i < 4; ++i) {
    std::string content = RandomContent(random, 3 * TextFile::kBlockSize + 100);
    for (char& c : content) {
      if (c == '\x1A') c = 'A';
    }
    if (i % 2 == 1) content[TextFile::kBlockSize * 2 + i] = '\x1A';
    ASSERT_EQ(ReadContent(content), testing::ReferenceLines(content));
  }
}

std::string OpenError(const std::string& path) {
  return testing::PlotErrorOf([&] { TextFile file(path); });
}

TEST(TextFileTest, ReportsFilesThatCannotBeRead) {
  testing::TempDir dir;
  const std::string file = dir.Write("plot.plt", "PD1 2;\n");
  const testing::SpecialFiles special(dir.path());

  const struct {
    std::string path;
    std::string message;
  } cases[] = {
      {(dir.path() / "missing.plt").string(), "File not found"},
      {"", "File not found"},
      {dir.path().string(), "File access denied"},  // a directory is no plot
      {special.fifo, "File access denied"},         // and a FIFO must not block
      {special.socket_path, "File access denied"},
      {"/dev/null", "File access denied"},
      {file + "/inside.plt", "Invalid filename"},
      {special.loop, "Invalid filename"},
      {(dir.path() / std::string(4000, 'n')).string(), "Invalid filename"},
  };
  for (const auto& c : cases) EXPECT_EQ(OpenError(c.path), c.message) << c.path;
}

TEST(TextFileTest, AReaderOfARangeReadsItAsAWholeFile) {
  testing::TempDir dir;
  const std::string content =
      "PU0 0;\nPD1\x1A"
      "2;\nPD3 4;\n\x1A\nPD5 6;\nPD7 8";
  const TextFile file(dir.Write("lines.plt", content));
  EXPECT_EQ(file.Size(), content.size());
  const struct {
    ByteRange range;
    Lines lines;
    bool ended_at_end_byte;
  } cases[] = {
      {{0, 7}, {"PU0 0;"}, false},        {{7, 20}, {"PD1", "PD3 4;"}, false},
      {{7, 22}, {"PD1", "PD3 4;"}, true}, {{23, 35}, {"PD5 6;", "PD7 8"}, false},
      {{30, 100}, {"PD7 8"}, false},      {{22, 22}, {}, false},
  };
  for (const auto& c : cases) {
    TextFile part(file, c.range);
    EXPECT_EQ(ReadAll(part), c.lines) << c.range.begin;
    EXPECT_EQ(part.EndedAtEndOfFileByte(), c.ended_at_end_byte) << c.range.begin;
  }
}

}  // namespace
}  // namespace plt
