// The view state of the window's handlers: the file shown, the pan offsets,
// the sides the last redraw reached, and the rule of a pan step.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "plot_reader.h"
#include "plot_types.h"
#include "text_file.h"

namespace plt {

inline constexpr int PanStep = 10;     // pixels per pan click
inline constexpr int PanLimit = 1100;  // largest pan offset, either sign

// How a redraw maps the drawing into the picture: at the fixed scale, or
// fitted (FitMapping), all that is drawn filling the picture.
enum class PreviewView { kFixed, kFitted };

// The pan step a redraw applies after opening the file.
enum class PanDirection { kNone, kLeft, kRight, kUp, kDown };

struct PreviewState {
  std::string PlotPath;  // the file shown, empty when none
  std::int32_t OffsetX = 0;
  std::int32_t OffsetY = 0;
  TEdgeFlags EdgeFlags;
  // After a redraw that drew the whole file: the budget of moves its reader
  // generates (core/hpgl/reader_limits.h) when the file asked for more, so
  // that some were drawn simplified (MoveSource::ExceededBudget).
  std::optional<std::uint64_t> exceeded_budget;
  PlotReader reader = PlotReader::kAuto;  // how the file is read
  PreviewView view = PreviewView::kFixed;
  // When set, both passes read this file, opened before (OpenPlotFile), each
  // through a reader of its own, and PlotPath is only shown.
  const TextFile* open_plot = nullptr;
  // When set, each pass opens PlotPath through it, in place of OpenLocalFile.
  FileOpener open_file;
};

// Moves the offsets one PanStep in `step`'s direction, holding them within
// +-PanLimit; kNone leaves them.
void ApplyPanStep(PreviewState& state, PanDirection step);

}  // namespace plt
