// The first pass of a redraw whose reader is chosen by the file
// (ChooseReader): the line reader's first pass measures the file and gives
// the verdict; a file chosen for the plotter language is then measured by
// that reader. The plotter language is read on one thread: its moves depend
// on every command before them, so its file cannot be cut into parts.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "line_source.h"
#include "move_source.h"
#include "plot_file.h"
#include "plot_reader.h"
#include "text_file.h"

namespace plt {

class AutoSource final : public MoveSource {
 public:
  // Opens the file once for both readers, with the errors of the open.
  explicit AutoSource(const PlotFile& plot);

  // Chooses the reader and measures the file with it. Raises the line
  // reader's error where the line reader is chosen for a file it fails on.
  TPlotExtent MeasureExtent(const RedrawThreads& threads) override;

  // The reader chosen by MeasureExtent: kLines or kHpgl; kAuto before.
  PlotReader Chosen() const { return chosen_; }

  // Reads or draws the file afresh with the reader chosen, which is chosen
  // first when MeasureExtent has not run.
  void ReadMoves(MoveSink& sink) override;
  void Draw(const PointMapper& mapper, Canvas& picture, TEdgeFlags& edges, const RedrawThreads& threads) override;
  // That of the last pass of the reader chosen.
  std::optional<std::uint64_t> ExceededBudget() const override;

 private:
  // Runs the line reader's first pass and chooses the reader by its verdict;
  // the extent it measured when the line reader is chosen. Raises the line
  // reader's error where the line reader is chosen for a file it fails on.
  std::optional<TPlotExtent> Choose(const RedrawThreads& threads);
  // A source of the chosen reader for a pass, which Choose chooses first
  // when it has not run.
  MoveSource& OpenChosen();

  TextFile file_;
  PlotFile plot_;  // file_ for the sources opened from it
  LineSource lines_;
  PlotReader chosen_ = PlotReader::kAuto;
  std::unique_ptr<MoveSource> chosen_source_;  // of the last pass
};

}  // namespace plt
