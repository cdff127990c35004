// The picture, 505 x 505 unless made another size, and the drawing
// operations of the redraw. Each pixel is a byte, an index into the
// picture's palette: 0 black and 255 white, as grey levels, and the colours
// between as the drawing asks for them. Coordinates are 64-bit and may lie
// anywhere; everything outside the picture (0..504 on either axis at 505 x
// 505) is clipped without changing which pixels inside it are painted.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "move_sink.h"
#include "palette.h"
#include "picture_geometry.h"
#include "pixel_runs.h"
#include "plot_types.h"

namespace plt {

// The two bytes of a picture of black and white only, usable as 8-bit grey levels.
enum class Colour : std::uint8_t { kBlack = Palette::kBlack, kWhite = Palette::kWhite };

class Canvas {
 public:
  // All white, brush white, ink black, pen at (0, 0); `width` and `height` at least 1.
  explicit Canvas(int width = PictureSize, int height = PictureSize);

  int Width() const { return static_cast<int>(grid_.width); }
  int Height() const { return static_cast<int>(grid_.height); }
  // Bytes from a pixel to the one below it.
  std::int64_t Stride() const { return grid_.stride; }
  // 505 x 505, as the fixed view's picture.
  bool HasFixedViewSize() const { return grid_ == kFixedViewGrid; }

  void SetBrushColour(Colour colour) { brush_ = colour; }
  // The colour that Dot, LineTo and FillArea paint with, from now on.
  void SetInk(Rgb colour) { ink_ = palette_.IndexOf(colour); }
  // Black and white only again, ink black; the pixels stay as they are.
  void ResetPalette() {
    palette_ = Palette();
    ink_ = Palette::kBlack;
  }
  const Palette& palette() const { return palette_; }

  // Fills the polygon's interior (even-odd rule, pixel centres at integer
  // coordinates, left and top edges inclusive) with the brush colour, then
  // outlines it with the ink. The pen position is kept.
  void Polygon(std::span<const PixelPoint> corners);

  // Paints with the ink every pixel whose centre lies inside the area by `rule`:
  // rings of `corners`, one after another, `ring_sizes` corners each, each
  // closing back to its own first corner; left and top edges inclusive as in
  // Polygon. No outline; the pen position is kept.
  void FillArea(std::span<const PixelPoint> corners, std::span<const std::uint32_t> ring_sizes, FillRule rule);

  // Sets the pen position; paints nothing.
  void MoveTo(PixelPoint point) { pen_ = point; }

  // Paints the pixel at `point` with the ink, if it lies inside; the pen is kept.
  void Dot(PixelPoint point) {
    if (grid_.Contains(point)) Pixels()[Index(grid_, point.x, point.y)] = ink_;
  }

  // A one-pixel line with the ink from the pen position to `point`, painting
  // the start pixel and not the end pixel; the pen then stands at `point`.
  void LineTo(PixelPoint point) {
    ink_ == Palette::kBlack ? LineWithInk(point, BlackInk{}) : LineWithInk(point, ink_);
    pen_ = point;
  }
  // LineTo in black, whatever the ink: for a drawing that knows its pen is black.
  void BlackLineTo(PixelPoint point) {
    LineWithInk(point, BlackInk{});
    pen_ = point;
  }

  // A line `width` pixels wide (at least kWideLinePixels) with the ink from
  // the pen position to `point`, with round ends: every pixel whose centre
  // lies within width / 2 of the segment; the pen then stands at `point`.
  // Returns the number of rows painted.
  std::int64_t WideLineTo(PixelPoint point, double width);

  // The pen of a canvas of the fixed view's size (HasFixedViewSize), taken
  // over by a loop that draws many lines: its position stays in the loop's
  // registers instead of the canvas, which gets it back when the loop ends,
  // and the picture's size is a constant. Nothing else may draw on the
  // canvas meanwhile. Its lines are black, whatever the ink.
  class FixedViewPen {
   public:
    explicit FixedViewPen(Canvas& canvas) : canvas_(canvas), bits_(canvas.Pixels()), position_(canvas.pen_) {}
    ~FixedViewPen() { canvas_.pen_ = position_; }
    FixedViewPen(const FixedViewPen&) = delete;
    FixedViewPen& operator=(const FixedViewPen&) = delete;

    void MoveTo(PixelPoint point) { position_ = point; }
    void LineTo(PixelPoint point) {
      PaintLine(bits_, kFixedViewGrid, position_, point, BlackInk{}, DrawFixedViewLine);
      position_ = point;
    }

   private:
    Canvas& canvas_;
    std::uint8_t* bits_;
    PixelPoint position_;
  };

  // Paints black every byte that is black in `other`, a picture of the same
  // size, the bytes beside the picture's pixels too, so that drawing parts
  // of a plot on pictures of their own and adding them up gives the bytes of
  // drawing them on one. Both pictures hold black and white only.
  void AddBlackOf(const Canvas& other);

  PixelPoint PenPosition() const { return pen_; }
  Colour Pixel(int x, int y) const { return static_cast<Colour>(Bits()[Index(grid_, x, y)]); }
  Rgb PixelColour(int x, int y) const { return palette_.ColourOf(Bits()[Index(grid_, x, y)]); }
  // The first pixel's byte; row y starts Stride() * y bytes after it.
  const std::uint8_t* Bits() const { return bits_.data() + kBytesBefore; }
  // The first byte of row y, 0 <= y < Height(): its Width() pixels follow.
  const std::uint8_t* Row(int y) const { return Bits() + Stride() * y; }

 private:
  // Bytes before the picture, the last of which takes the writes of lines
  // that paint nothing; as many as keep the rows aligned.
  static constexpr std::ptrdiff_t kBytesBefore = 16;

  std::uint8_t* Pixels() { return bits_.data() + kBytesBefore; }

  // True when neither coordinate differs by more than one; `from` must lie
  // inside the picture, so that the differences cannot wrap.
  static bool IsOneStep(const PixelPoint& from, const PixelPoint& to) {
    // As 0 or 1, so that both tests are made without a branch.
    const auto within_one = [](std::int64_t a, std::int64_t b) -> unsigned {
      return static_cast<std::uint64_t>(a) - static_cast<std::uint64_t>(b) + 1 <= 2;
    };
    return (within_one(to.x, from.x) & within_one(to.y, from.y)) != 0;
  }
  static std::ptrdiff_t Index(const PixelGrid& grid, std::int64_t x, std::int64_t y) { return y * grid.stride + x; }
  // The line of LineTo with `ink` on the picture of `grid` at `bits`; the
  // lines longer than a step go to `draw_line(bits, from, to)`.
  template <typename Ink, typename LongLine>
  static void PaintLine(std::uint8_t* bits, const PixelGrid& grid, PixelPoint from, PixelPoint to, Ink ink,
                        LongLine draw_line) {
    // Most lines of a plot are at most one step long: such a line paints
    // its start only, or nothing when it ends where it starts. Both are
    // told apart without a branch, which would often be mispredicted: what
    // paints nothing is written to the byte before the picture, which no
    // one reads.
    if (grid.Contains(from) && IsOneStep(from, to)) {
      const auto paints = static_cast<std::ptrdiff_t>((to.x != from.x) | (to.y != from.y));
      bits[-1 + paints * (Index(grid, from.x, from.y) + 1)] = ink;
    } else if (to != from) {
      draw_line(bits, from, to);
    }
  }
  void FillRow(std::int64_t y, std::int64_t from_x, std::int64_t to_x, std::uint8_t ink);
  void FillRings(std::span<const PixelPoint> corners, std::span<const std::uint32_t> ring_sizes, FillRule rule,
                 std::uint8_t ink);
  // The line of LineTo, without moving the pen.
  template <typename Ink>
  void LineWithInk(PixelPoint point, Ink ink) {
    PaintLine(Pixels(), grid_, pen_, point, ink, [this, ink](std::uint8_t* bits, PixelPoint from, PixelPoint to) {
      DrawLine(bits, grid_, from, to, ink);
    });
  }
  // The line from `from` to `to`, which differ, on a picture of `grid` with
  // `ink`, or black on a picture of the fixed view's size.
  template <typename Ink>
  static void DrawLine(std::uint8_t* bits, const PixelGrid& grid, PixelPoint from, PixelPoint to, Ink ink);
  static void DrawFixedViewLine(std::uint8_t* bits, PixelPoint from, PixelPoint to);

  PixelGrid grid_;
  std::vector<std::uint8_t> bits_;
  Colour brush_ = Colour::kWhite;
  Palette palette_;
  std::uint8_t ink_ = Palette::kBlack;
  PixelPoint pen_;
};

}  // namespace plt
