#include "move_shapes.h"

namespace plt {
namespace {

constexpr unsigned kMaxDigits = 8;

constexpr std::array<MoveShape, kMoveShapeKeys> MakeMoveShapes() {
  std::array<MoveShape, kMoveShapeKeys> shapes{};
  for (MoveShape& shape : shapes) shape.minus = 0b11;
  for (unsigned x_minus = 0; x_minus <= 1; ++x_minus) {
    for (unsigned x_digits = 1; x_digits <= kMaxDigits; ++x_digits) {
      for (unsigned y_minus = 0; y_minus <= 1; ++y_minus) {
        for (unsigned y_digits = 1; y_digits <= kMaxDigits; ++y_digits) {
          for (unsigned terminated = 0; terminated <= 1; ++terminated) {
            const unsigned x_start = 2 + x_minus;
            const unsigned blank = x_start + x_digits;
            const unsigned y_start = blank + 1 + y_minus;
            const unsigned end = y_start + y_digits;
            const unsigned size = end + terminated;
            if (size > kMaxShapedLineBytes) continue;
            const std::uint32_t minus = (x_minus << 2) | (y_minus << (blank + 1));
            const std::uint32_t digits = ((1u << end) - 1) & ~(0b11u | minus | 1u << blank);
            MoveShape& shape = shapes[MoveShapeKey(digits, size)];
            if (shape.blank != 0) throw "two shapes with one key";
            shape = MoveShape{static_cast<std::uint16_t>(1u << blank), static_cast<std::uint16_t>(minus),
                              static_cast<std::uint8_t>(x_start), static_cast<std::uint8_t>(8 * (kMaxDigits - x_digits)),
                              static_cast<std::uint8_t>(y_start), static_cast<std::uint8_t>(8 * (kMaxDigits - y_digits))};
          }
        }
      }
    }
  }
  return shapes;
}

}  // namespace

constexpr std::array<MoveShape, kMoveShapeKeys> kMoveShapes = MakeMoveShapes();

}  // namespace plt
