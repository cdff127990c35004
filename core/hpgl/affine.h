// An affine map of the plane: the reader's user units to plotter units on
// the sheet, and back.
#pragma once

#include "move_sink.h"

namespace plt::hpgl {

struct Affine {
  double xx = 1, xy = 0, yx = 0, yy = 1;  // the linear part: x' = xx*x + xy*y, y' = yx*x + yy*y
  double x0 = 0, y0 = 0;                  // the shift

  PlotPoint Linear(PlotPoint p) const { return {xx * p.X + xy * p.Y, yx * p.X + yy * p.Y}; }
  PlotPoint operator()(PlotPoint p) const {
    const PlotPoint q = Linear(p);
    return {q.X + x0, q.Y + y0};
  }
  // This map after `first`.
  Affine After(const Affine& first) const {
    const PlotPoint shift = (*this)({first.x0, first.y0});
    return {xx * first.xx + xy * first.yx,
            xx * first.xy + xy * first.yy,
            yx * first.xx + yy * first.yx,
            yx * first.xy + yy * first.yy,
            shift.X,
            shift.Y};
  }
  // The inverse; the maps the reader builds are never singular.
  Affine Inverse() const {
    const double determinant = xx * yy - xy * yx;
    Affine inverse{yy / determinant, -xy / determinant, -yx / determinant, xx / determinant, 0, 0};
    const PlotPoint shift = inverse.Linear({x0, y0});
    inverse.x0 = -shift.X;
    inverse.y0 = -shift.Y;
    return inverse;
  }
};

}  // namespace plt::hpgl
