// What a hostile file can cost the plotter language's reader and the
// drawing of its picture, in one place: the limits that hold their memory
// and their work within bounds whatever the file holds.
// docs/PLOTTER_LANGUAGE.md ("Bounds") lists them; the tests cite them by
// name.
#pragma once

#include <cstddef>
#include <cstdint>

namespace plt {

// Numbers. A command keeps its first kMaxParameters numbers (the moves of
// PA, PD, PU and PR are taken pair by pair, any number of them); every
// number clamps to +-kMaxParameter, the range of the language's clamped
// integers and reals, so that every value the reader works with stays
// finite.
inline constexpr int kMaxParameters = 32;
inline constexpr double kMaxParameter = 1073741824.0;  // 2^30
// Digits of an encoded (PE) number above this many bits are passed over.
inline constexpr int kMaxEncodedBits = 60;

// Labels are drawn in pieces of at most kLabelPiece bytes (a label origin
// other than the left ones places each piece by itself), and only the first
// kMaxLabelBytes bytes of a label are drawn.
inline constexpr std::size_t kLabelPiece = 4096;
inline constexpr std::size_t kMaxLabelBytes = std::size_t{1} << 16;

// The polygon buffer holds this many points; a point beyond is dropped.
inline constexpr std::size_t kMaxPolygonPoints = std::size_t{1} << 16;

// Hatching widens its spacing so as to cross the area's edges at most this
// many times a direction.
inline constexpr std::size_t kMaxHatchCrossings = std::size_t{1} << 16;

// A line that would hold more patterns of its line type than this is drawn
// solid: at such a density the dashes are far below a pixel. The lines of
// one hatched fill hold at most kMaxPatternsPerFill patterns in all (a fill
// draws up to 2^16 lines, so the cap of one line alone would not bound it).
inline constexpr double kMaxPatternsPerLine = 1000;
inline constexpr double kMaxPatternsPerFill = 1 << 14;
// A pattern of a line type holds at most this many parts, pen down and pen
// up by turns (the eight types of the reference hold two to eight).
inline constexpr int kMaxGaps = 8;

// Chord angles clamp to this range, as the reference says: a full circle
// has at most 720 chords whatever its radius.
inline constexpr double kMinChordAngle = 0.5;  // degrees
inline constexpr double kMaxChordAngle = 180;

// A Bezier curve (BZ, BR) has at most this many chords whatever its control
// points.
inline constexpr int kMaxBezierChords = 256;

// Pens: NP makes a palette of at most kMaxPens pens (the reference lets a
// device cap it), so that a file asking for a billion holds 256.
inline constexpr int kMaxPens = 256;

// Control sequences. The parameters of a device control (ESC.) end at a
// colon, or after this many bytes without one; a PCL data block (ESC*b#W)
// announcing more bytes than kMaxEscapeDataBytes is taken as that many.
inline constexpr std::uint64_t kMaxDeviceParameterBytes = 64;
inline constexpr std::uint64_t kMaxEscapeDataBytes = std::uint64_t{1} << 31;

// The budget of generated moves: the moves the reader makes beyond those a
// file writes (the chords of arcs, circles, wedges and Bezier curves;
// hatching; dashes; the strokes of labels and symbols; a polygon edged or
// filled again), and its filled areas at kFillMovesPerCorner moves a corner
// (filling an area row by row of the picture may cost as much for each edge
// as painting that many lines across it). Each shape asks for them before it
// makes them (MoveBudget). A file of `size` bytes may have
// GeneratedMoveBudget(size) of them: in proportion to its size, from
// kMinGeneratedMoves (one fill cross-hatched at the finest spacing) up to
// kMaxGeneratedMoves. A shape the budget can no longer pay for is drawn
// simplified: a hatched area filled solid, a filled area outlined, a dashed
// line solid, an arc in chords of kSimplifiedChordAngle, a Bezier curve in
// at most kSimplifiedCurveChords, a character as its baseline, a polygon not
// again. Each simplified form makes a few moves for a command of a few
// bytes, so that the moves of any file stay in proportion to its size.
inline constexpr std::uint64_t kMinGeneratedMoves = 2 * kMaxHatchCrossings;
inline constexpr std::uint64_t kGeneratedMovesPerByte = 64;
inline constexpr std::uint64_t kMaxGeneratedMoves = std::uint64_t{1} << 21;
inline constexpr double kFillMovesPerCorner = 64;
inline constexpr double kSimplifiedChordAngle = 90;  // degrees: at most four chords to a circle
inline constexpr int kSimplifiedCurveChords = 4;

constexpr std::uint64_t GeneratedMoveBudget(std::uint64_t size) {
  if (size >= kMaxGeneratedMoves) return kMaxGeneratedMoves;
  const std::uint64_t budget = kMinGeneratedMoves + kGeneratedMovesPerByte * size;
  return budget < kMaxGeneratedMoves ? budget : kMaxGeneratedMoves;
}

// The drawing of the picture, whichever reader reads the file. A picture
// holds kMaxOtherColours colours beside black and white; a colour asked for
// past them takes the nearest one held.
inline constexpr int kMaxOtherColours = 254;
// A drawing paints at most this many rows of wide lines; its lines after
// them are drawn one pixel wide. A pen far wider than its moves are long
// (a small drawing fitted into the picture, zoomed in) paints many rows for
// each move, so that without this bound a file of many short moves would
// take minutes.
inline constexpr std::int64_t kMaxWideLineRows = std::int64_t{1} << 22;
// Widths of wide lines clamp to this many pixels, far wider than any
// picture.
inline constexpr double kMaxLineWidth = 1 << 20;

}  // namespace plt
