#include "plot_passes.h"

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "drawn_bounds.h"
#include "hpgl_file_reader.h"
#include "line_error.h"
#include "line_file_reader.h"
#include "line_source.h"
#include "local_file.h"
#include "measured_reader.h"
#include "messages.h"
#include "move_passes.h"
#include "move_record.h"
#include "move_texts.h"
#include "plot_error.h"
#include "preview.h"
#include "random_text_source.h"
#include "temp_dir.h"
#include "vector_writer.h"

namespace plt {
namespace {

// A vector writer that writes down what it is given (MoveRecord), and what
// is drawn, given first.
class RecordingWriter final : public VectorWriter {
 public:
  void Begin(const std::optional<PlotBounds>& drawn) override {
    EXPECT_FALSE(begun);
    begun = true;
    given_drawn = drawn;
  }
  void Move(const TPlotCommand& move) override {
    EXPECT_TRUE(begun && !finished);
    record.Move(move);
  }
  void Fill(const FilledArea& area) override { record.Fill(area); }
  void Finish() override { finished = true; }

  testing::MoveRecord record;
  std::optional<PlotBounds> given_drawn;
  bool begun = false;
  bool finished = false;
};

// The request of a render of `path`.
RenderRequest RequestFor(const std::string& path, PlotReader reader = {}, int page = 1,
                         PreviewView view = PreviewView::kFixed) {
  RenderRequest request;
  request.path = path;
  request.reader = reader;
  request.page = page;
  request.view.kind = view;
  return request;
}

constexpr PreviewView kViews[] = {PreviewView::kFixed, PreviewView::kFitted};

// One real file for each way the reader choice can go: the reader made
// measures and reads it.
TEST(MeasureWithReaderTest, ChoosesTheReaderByWhatTheLineReaderMakesOfTheFile) {
  const struct {
    const char* why;
    const char* file;
    bool plotter_language;  // chosen
    std::string error;      // of the first pass
    const char* moves;      // read by the reader chosen
  } cases[] = {
      {"drawn by the line reader", "PU0 0;\nPD2400 0;\n", false, "", "U0,0 D2400,0"},
      {"a typo in a move keeps its message", "PU0 0;\nPD12a 5;\n", false, testing::InvalidMessage("12a"), ""},
      {"a PD with commas is the plotter language", "PD100,0,100,100;\n", true, "", "U0,0 D100,0 D100,100"},
      {"command pairs without terminators are the plotter language", "PUPA1600 -600\nPDPA0 -1200\n", true, "",
       "U1600,-600 D0,-1200"},
      {"nothing drawn by either", "IN;SP1;\n", true, "", ""},
  };
  const testing::TempDir dir;
  for (const FirstPassMeasure measure : {FirstPassMeasure::kExtent, FirstPassMeasure::kDrawn}) {
    for (const auto& c : cases) {
      SCOPED_TRACE(c.why);
      const std::string path = dir.Write("plot.plt", c.file);
      MeasuredReader measured;
      EXPECT_EQ(testing::PlotErrorOf([&] {
                  measured =
                      MeasureWithReader(PlotReader::kAuto, FirstPassBytes(PlotReader::kAuto, OpenLocalFile(path)),
                                        measure, RedrawThreads{}, 1);
                }),
                c.error);
      if (!c.error.empty()) continue;
      EXPECT_EQ(dynamic_cast<const HpglFileReader*>(measured.reader.get()) != nullptr, c.plotter_language);
      testing::MoveRecord record;
      measured.reader->ReadMoves(OpenLocalFile(path), record);
      EXPECT_EQ(record.text(), c.moves);
    }
  }
}

// The line reader's error names the line it failed on, as read, without
// its line break; in every part of a file cut for threads.
TEST(PlotPassesTest, TheLineReadersErrorCarriesItsLine) {
  const testing::TempDir dir;
  std::string plot;
  for (int i = 0; i < 2000; ++i) plot += "PU" + std::to_string(i) + " 0;\nPD0 " + std::to_string(i) + ";\n";
  const std::string path = dir.Write("plot.plt", plot + "PD12a 5;\r\n" + plot);
  for (const PreviewView view : kViews) {
    for (const unsigned threads : {1u, 2u, 7u}) {
      RenderRequest request = RequestFor(path, PlotReader::kLines, 1, view);
      request.threads = RedrawThreads{threads, 1};
      PlotPasses passes(request);
      try {
        passes.MeasureForPicture();
        ADD_FAILURE() << "no error";
      } catch (const LineError& error) {
        EXPECT_EQ(error.Line(), "PD12a 5;");
        EXPECT_EQ(error.what(), testing::InvalidMessage("12a"));
      }
    }
  }
}

// The plotter language counts the pages that draw something in the first
// pass, and both passes read the page asked for; the vector writer is
// given what is drawn first, then the moves, then the end.
TEST(PlotPassesTest, ThePlotterLanguageReadsThePageAskedFor) {
  const testing::TempDir dir;
  const std::string path = dir.Write("plot.plt", "IN;PD10,0;PG;PU0,0;PD0,20;PG;");
  const struct {
    int page;
    const char* moves;
    std::optional<PlotBounds> drawn;
  } cases[] = {
      {1, "U0,0 D10,0", PlotBounds{{0, 0}, {10, 0}}},
      {2, "U0,0 D0,20", PlotBounds{{0, 0}, {0, 20}}},
  };
  for (const PlotReader reader : {PlotReader::kHpgl, PlotReader::kAuto}) {
    for (const auto& c : cases) {
      SCOPED_TRACE(c.page);
      const RenderRequest request = RequestFor(path, reader, c.page);
      PlotPasses passes(request);
      const RenderResult& first = passes.MeasureForMoves();
      EXPECT_EQ(first.pages, 2);
      EXPECT_EQ(first.drawn, c.drawn);
      RecordingWriter writer;
      passes.WriteMoves(writer);
      EXPECT_EQ(writer.record.text(), c.moves);
      EXPECT_EQ(writer.given_drawn, c.drawn);
      EXPECT_TRUE(writer.finished);
    }
  }
}

// A source that counts the bytes read from it.
class CountingSource final : public ByteSource {
 public:
  CountingSource(std::shared_ptr<const ByteSource> file, std::uint64_t& read) : file_(std::move(file)), read_(read) {}
  std::uint64_t Size() const override { return file_->Size(); }
  std::size_t ReadAt(std::uint64_t offset, char* into, std::size_t size) const override {
    const std::size_t count = file_->ReadAt(offset, into, size);
    read_ += count;
    return count;
  }

 private:
  const std::shared_ptr<const ByteSource> file_;
  std::uint64_t& read_;
};

// The first pass reads the file once, also where the line reader's verdict
// hands it to the plotter language; each pass opens it once, for a picture
// and for a vector file.
TEST(PlotPassesTest, EachPassOpensAndReadsTheFileOnce) {
  const testing::TempDir dir;
  for (const char* content : {"PU0 0;\nPD2400 0;\n", "PD100,0,100,100;\n", "IN;SP1;PD100,0;\n"}) {
    SCOPED_TRACE(content);
    const std::string path = dir.Write("plot.plt", content);
    const std::size_t size = std::string_view(content).size();
    std::uint64_t read = 0;
    int opened = 0;
    RenderRequest request = RequestFor(path);
    request.access.open_file = [&](const std::string& name) {
      ++opened;
      return std::make_shared<CountingSource>(OpenLocalFile(name), read);
    };
    for (const PreviewView view : kViews) {
      read = 0;
      opened = 0;
      request.view.kind = view;
      PlotPasses passes(request);
      passes.MeasureForPicture();
      EXPECT_EQ(read, size);
      passes.OpenSecond();
      Canvas picture;
      passes.Draw(picture);
      EXPECT_EQ(read, 2 * size);
      EXPECT_EQ(opened, 2);
    }
    read = 0;
    opened = 0;
    PlotPasses passes(request);
    passes.MeasureForMoves();
    EXPECT_EQ(read, size);
    RecordingWriter writer;
    passes.WriteMoves(writer);
    EXPECT_EQ(read, 2 * size);
    EXPECT_EQ(opened, 2);
  }
}

// A page past the last ends the first pass with a message that says how
// many there are; the first page of a file that draws nothing is drawn
// white. A file of the line format has one page. The pages shown are
// those that draw something, and at least the first.
TEST(PlotPassesTest, APagePastTheLastSaysHowManyThereAre) {
  const testing::TempDir dir;
  const struct {
    const char* content;
    int page;
    const char* message;  // none when the page is drawn
    int pages = 0;        // when drawn
    int shown_pages = 0;
  } cases[] = {
      {"IN;PD10,0;PG;PU0,0;PD0,20;PG;", 3, "There is no page 3: the file has 2 pages"},
      {"IN;PD10,0;PG;PU0,0;PD0,20;PG;", 2147483647, "There is no page 2147483647: the file has 2 pages"},
      {"PU0 0;\nPD2400 0;\n", 2, "There is no page 2: the file has 1 page"},
      {"IN;SP1;PG;PG;", 2, "There is no page 2: the file draws nothing"},
      {"IN;PD10,0;PG;PU0,0;PD0,20;PG;", 2, nullptr, 2, 2},
      {"PU0 0;\nPD2400 0;\n", 1, nullptr, 1, 1},
      {"IN;SP1;", 1, nullptr, 0, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.content);
    const std::string path = dir.Write("plot.plt", c.content);
    for (const PreviewView view : kViews) {
      const RenderRequest request = RequestFor(path, PlotReader::kAuto, c.page, view);
      PlotPasses passes(request);
      if (!c.message) {
        const RenderResult& first = passes.MeasureForPicture();
        EXPECT_EQ(first.pages, c.pages);
        EXPECT_EQ(first.shown_pages, c.shown_pages);
        continue;
      }
      try {
        passes.MeasureForPicture();
        ADD_FAILURE() << "drawn";
      } catch (const PageError& error) {
        EXPECT_STREQ(error.what(), c.message);
      }
    }
  }
}

// The result says whether anything was drawn, of the picture and of what a
// vector file holds, and whether the drawing was simplified.
TEST(PlotPassesTest, TheResultSaysWhetherAnythingWasDrawnAndWhetherSimplified) {
  const testing::TempDir dir;
  // Rectangles of the largest size, cross-hatched at the finest spacing,
  // ask for more generated moves than any file's budget.
  const std::string hatched = "IN;SP1;FT4,0.0001,30;RA1073741824,1073741824;RA1073741824,1073741824;";
  const struct {
    const char* why;
    std::string content;
    RenderView view;
    bool picture_drawn;
    bool moves_drawn;
    bool simplified;
  } cases[] = {
      {"drawn", "PU0 0;\nPD2400 0;\n", {}, true, true, false},
      {"pen-up moves only", "PU0 0;\nPU2400 0;\n", {}, false, false, false},
      {"a plotter-language file that draws nothing", "IN;SP1;PU10,10;", {}, false, false, false},
      {"drawn outside the picture", "PU0 0;\nPD2400 0;\n", {PreviewView::kFixed, 1100, 0, {}}, false, true, false},
      {"fitted", "PU0 0;\nPD2400 0;\n", {PreviewView::kFitted, 0, 0, {}}, true, true, false},
      {"more generated moves than the budget", hatched, {PreviewView::kFitted, 0, 0, {}}, true, true, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.why);
    RenderRequest request = RequestFor(dir.Write("plot.plt", c.content));
    request.view = c.view;
    Canvas picture;
    ClearPicture(picture);
    const RenderResult drawn = RenderPicture(request, picture);
    EXPECT_EQ(drawn.drew_anything, c.picture_drawn);
    EXPECT_EQ(drawn.exceeded_budget.has_value(), c.simplified);
    PlotPasses passes(request);
    EXPECT_EQ(passes.MeasureForMoves().drew_anything, c.moves_drawn);
    RecordingWriter writer;
    EXPECT_EQ(passes.WriteMoves(writer).exceeded_budget.has_value(), c.simplified);
  }
}

// What both passes leave, or the error that ended them.
struct PassesOutcome {
  std::string error;
  TEdgeFlags edges;
  std::vector<std::uint8_t> bytes;  // of the picture
  PixelPoint pen;
  bool operator==(const PassesOutcome&) const = default;
};

// How the passes under test map: the fixed view, or the fitted one, into a
// picture of the given size.
struct View {
  bool fitted = false;
  int width = PictureSize;
  int height = PictureSize;
};

// The first pass's measure and the second pass's mapping of `view`, as the
// redraw takes them, run on `picture` by `draw`; the fitted view shows no
// side.
template <typename Draw>
void DrawInView(const View& view, const PlotMeasure& first, Canvas& picture, TEdgeFlags& edges, Draw draw) {
  if (!view.fitted) {
    picture.MoveTo(PixelPoint{0, 0});
    return draw(PointMapper(first.extent, 30, -20), edges);
  }
  const FitMapping fit(first.drawn, 30, -20, picture.Width(), picture.Height(), FitZoom{1.5, 20, -10});
  picture.MoveTo(fit.Map(kPenStart));
  TEdgeFlags not_shown;
  draw(fit, not_shown);
}

// Both passes over the plot at `path` by the generic passes over the line
// reader's moves, each line parsed by the rule.
PassesOutcome RunGenericPasses(const std::string& path, const View& view) {
  PassesOutcome outcome;
  Canvas picture(view.width, view.height);
  try {
    PlotMeasure first;
    {
      TextFile file(path, IsMoveHead);
      LineSource source(file);
      DrawnBounds drawn;
      if (view.fitted) {
        source.ReadMoves(drawn);
      } else {
        first.extent = MeasureMoves(source);
      }
      first.drawn = drawn.Bounds();
    }
    TextFile file(path, IsMoveHead);
    LineSource source(file);
    DrawInView(view, first, picture, outcome.edges,
               [&](const auto& mapping, TEdgeFlags& edges) { DrawMoves(source, mapping, picture, edges); });
  } catch (const PlotError& error) {
    outcome.error = error.what();
  }
  outcome.bytes.assign(picture.Bits(), picture.Bits() + static_cast<std::size_t>(picture.Stride() * picture.Height()));
  outcome.pen = picture.PenPosition();
  return outcome;
}

// Both passes over the plot at `path` by the line reader with its quick
// passes on `threads`, cut into parts as small as its pen-up lines allow.
PassesOutcome RunQuickPasses(const std::string& path, const View& view, unsigned threads) {
  PassesOutcome outcome;
  Canvas picture(view.width, view.height);
  LineFileReader reader(RedrawThreads{threads, 1});
  try {
    const PlotMeasure first =
        reader.Measure(OpenLocalFile(path), view.fitted ? FirstPassMeasure::kDrawn : FirstPassMeasure::kExtent);
    const std::shared_ptr<const ByteSource> second = OpenLocalFile(path);
    DrawInView(view, first, picture, outcome.edges, [&](const auto& mapping, TEdgeFlags& edges) {
      if constexpr (std::is_same_v<std::decay_t<decltype(mapping)>, PointMapper>) {
        reader.Draw(second, mapping, picture, edges);
      } else {
        reader.DrawFitted(second, mapping, picture);
      }
    });
  } catch (const PlotError& error) {
    outcome.error = error.what();
  }
  outcome.bytes.assign(picture.Bits(), picture.Bits() + static_cast<std::size_t>(picture.Stride() * picture.Height()));
  outcome.pen = picture.PenPosition();
  return outcome;
}

class QuickPassesTest : public ::testing::Test {
 protected:
  // The quick passes on 1, 2 and 7 threads against the generic passes, in
  // the fixed view, the fitted one and the fixed one into a picture of
  // another size, which the line reader draws by the generic pass.
  void ExpectSameAsGeneric(const std::string& path) {
    for (const View view : {View{}, View{true}, View{true, 700, 300}, View{false, 700, 300}}) {
      const PassesOutcome generic = RunGenericPasses(path, view);
      for (const unsigned threads : {1u, 2u, 7u}) {
        EXPECT_TRUE(RunQuickPasses(path, view, threads) == generic)
            << (view.fitted ? "fitted, " : "fixed, ") << view.width << " x " << view.height << ", " << threads
            << " threads; generic: " << generic.error;
      }
    }
  }

  void ExpectSameAsGenericFor(const std::string& content) { ExpectSameAsGeneric(dir.Write("plot.plt", content)); }

  testing::TempDir dir;
};

TEST_F(QuickPassesTest, GiveWhatTheGenericPassesGive) {
  const struct {
    const char* why;
    const char* content;
  } cases[] = {
      {"whole moves", "PU0 0;\nPD2400 0;\nPD2400 2400;\nPU-4800 100;\nPD9000 -3000;\n"},
      {"decimals and long numbers", "PU0.5 0.25;\nPD1234567.5 -2400;\nPD12.125 7200.75;\nPD-0 -0;\n"},
      {"lines that are no moves", "IN;\nSP1;\nPU0 0;\r\nPD2400 0;\rPD0 2400;\n\x1APD9000 9000;\n"},
      {"an extent too wide for the quick mapping", "PU0 0;\nPD1E15 0;\nPD2400 2400;\n"},
      {"an unmappable move after lines drawn", "PU0 0;\nPD2400 0;\nPD0 1E21;\nPD0 0;\n"},
      {"a malformed move", "PU0 0;\nPD2400 0;\nPD12a 0;\n"},
      {"nothing drawn", "PU0 0;\nPU2400 0;\n"},
      {"a pen-down move first, from the pen's start", "PD2400 1200;\nPU0 0;\nPD-2400 0;\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.why);
    ExpectSameAsGenericFor(c.content);
  }
}

TEST_F(QuickPassesTest, GiveWhatTheGenericPassesGiveForTheExamples) {
  for (const auto& entry :
       std::filesystem::directory_iterator(std::filesystem::path(PLT_SOURCE_DIR) / "docs/examples")) {
    SCOPED_TRACE(entry.path().string());
    ExpectSameAsGeneric(entry.path().string());
  }
}

// Random plots of many strokes, with pen-up lines to cut at, and now and
// then a line that is no move or a malformed one.
TEST_F(QuickPassesTest, GiveWhatTheGenericPassesGiveForRandomPlots) {
  const std::vector<std::string> heads = {"PU", "PD", "PD", "PD", "PD", "IN;", "pu"};
  const std::vector<std::string> numbers = {"0", "2400", "-480", "12.5", "1e3", "7200", "-6720", "13000", "3.25"};
  const std::vector<std::string> bad_numbers = {"1E21", "12a", "", "1E400"};
  testing::RandomTextSource random(26);
  const auto pick = [&random](const std::vector<std::string>& pieces) { return pieces[random.Below(pieces.size())]; };
  const auto number = [&] { return random.Below(300) == 0 ? pick(bad_numbers) : pick(numbers); };
  for (int file = 0; file < 100; ++file) {
    std::string content;
    for (unsigned line = random.Below(120); line > 0; --line) {
      content += pick(heads) + number() + " " + number() + (random.Below(20) == 0 ? ";\r\n" : ";\n");
    }
    SCOPED_TRACE(content);
    ExpectSameAsGenericFor(content);
  }
}

}  // namespace
}  // namespace plt
