// The 505 x 505 black-and-white picture and the drawing operations of the
// redraw. Coordinates are 64-bit and may lie anywhere; everything outside
// 0..504 on either axis is clipped without changing which pixels inside the
// picture are painted.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "move_sink.h"
#include "picture_geometry.h"
#include "plot_types.h"

namespace plt {

// One byte per pixel, usable as an 8-bit grey level.
enum class Colour : std::uint8_t { kBlack = 0, kWhite = 255 };

class Canvas {
 public:
  static constexpr int kSize = PictureSize;
  static constexpr int kStride = kPictureStride;

  Canvas();  // all white, brush white, pen at (0, 0)

  void SetBrushColour(Colour colour) { brush_ = colour; }

  // Fills the polygon's interior (even-odd rule, pixel centres at integer
  // coordinates, left and top edges inclusive) with the brush colour, then
  // outlines it with the black pen. The pen position is kept.
  void Polygon(std::span<const PixelPoint> corners);

  // Paints black every pixel whose centre lies inside the area by `rule`:
  // rings of `corners`, one after another, `ring_sizes` corners each, each
  // closing back to its own first corner; left and top edges inclusive as in
  // Polygon. No outline; the pen position is kept.
  void FillArea(std::span<const PixelPoint> corners, std::span<const std::uint32_t> ring_sizes, FillRule rule);

  // Sets the pen position; paints nothing.
  void MoveTo(PixelPoint point) { pen_ = point; }

  // Paints the pixel at `point` black, if it lies inside; the pen is kept.
  void Dot(PixelPoint point) {
    if (IsInside(point)) bits_[Index(point.x, point.y)] = static_cast<std::uint8_t>(Colour::kBlack);
  }

  // A one-pixel black line from the pen position to `point`, painting the
  // start pixel and not the end pixel; the pen then stands at `point`.
  void LineTo(PixelPoint point) { Pen(*this).LineTo(point); }

  // The pen of a canvas, taken over by a loop that draws many lines: its
  // position stays in the loop's registers instead of the canvas, which
  // gets it back when the loop ends. Nothing else may draw on the canvas
  // meanwhile.
  class Pen {
   public:
    explicit Pen(Canvas& canvas) : canvas_(canvas), bits_(canvas.bits_.data()), position_(canvas.pen_) {}
    ~Pen() { canvas_.pen_ = position_; }
    Pen(const Pen&) = delete;
    Pen& operator=(const Pen&) = delete;

    void MoveTo(PixelPoint point) { position_ = point; }
    void LineTo(PixelPoint point) {
      PaintLine(bits_, position_, point);
      position_ = point;
    }

   private:
    Canvas& canvas_;
    std::uint8_t* bits_;
    PixelPoint position_;
  };

  // Paints black every byte that is black in `other`, the bytes beside the
  // picture's pixels too, so that drawing parts of a plot on pictures of
  // their own and adding them up gives the bytes of drawing them on one.
  void AddBlackOf(const Canvas& other);

  PixelPoint PenPosition() const { return pen_; }
  Colour Pixel(int x, int y) const { return static_cast<Colour>(bits_[Index(x, y)]); }
  const std::uint8_t* Bits() const { return bits_.data(); }

 private:
  // The first byte after the picture, which no one reads.
  static constexpr std::size_t kNowhere = std::size_t{kStride} * kSize;

  static bool IsInside(const PixelPoint& point) {
    return (static_cast<std::uint64_t>(point.x) <= kLastPixel) & (static_cast<std::uint64_t>(point.y) <= kLastPixel);
  }
  // True when neither coordinate differs by more than one; `from` must lie
  // inside the picture, so that the differences cannot wrap.
  static bool IsOneStep(const PixelPoint& from, const PixelPoint& to) {
    // As 0 or 1, so that both tests are made without a branch.
    const auto within_one = [](std::int64_t a, std::int64_t b) -> unsigned {
      return static_cast<std::uint64_t>(a) - static_cast<std::uint64_t>(b) + 1 <= 2;
    };
    return (within_one(to.x, from.x) & within_one(to.y, from.y)) != 0;
  }
  static std::size_t Index(std::int64_t x, std::int64_t y) {
    return static_cast<std::size_t>(y) * kStride + static_cast<std::size_t>(x);
  }
  // The line of LineTo on the picture at `bits`.
  static void PaintLine(std::uint8_t* bits, PixelPoint from, PixelPoint to) {
    // Most lines of a plot are at most one step long: such a line paints
    // its start only, or nothing when it ends where it starts. Both are
    // told apart without a branch, which would often be mispredicted: what
    // paints nothing is written to a byte after the picture.
    if (IsInside(from) && IsOneStep(from, to)) {
      const auto paints = static_cast<std::size_t>((to.x != from.x) | (to.y != from.y));
      bits[kNowhere + paints * (Index(from.x, from.y) - kNowhere)] = static_cast<std::uint8_t>(Colour::kBlack);
    } else if (to != from) {
      DrawLine(bits, from, to);
    }
  }
  void FillRow(std::int64_t y, std::int64_t from_x, std::int64_t to_x, Colour colour);
  void FillRings(std::span<const PixelPoint> corners, std::span<const std::uint32_t> ring_sizes, FillRule rule,
                 Colour colour);
  static void DrawLine(std::uint8_t* bits, PixelPoint from, PixelPoint to);  // from and to differ

  std::vector<std::uint8_t> bits_;
  Colour brush_ = Colour::kWhite;
  PixelPoint pen_;
};

}  // namespace plt
