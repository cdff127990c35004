#include "scaling.h"

#include <algorithm>
#include <cmath>

namespace plt::hpgl {
namespace {

double Sign(double value) { return value < 0 ? -1 : 1; }

// One axis of an isotropic scale: user `low`..`high` onto frame `from`..`to`
// at `scale` frame units per user unit, the spare room shared out by
// `percent` (left or bottom).
void IsotropicAxis(double low, double high, double from, double to, double scale, double percent, double& factor,
                   double& shift) {
  factor = scale * Sign(to - from) * Sign(high - low);
  const double spare = std::abs(to - from) - scale * std::abs(high - low);
  shift = from + Sign(to - from) * spare * percent / 100 - low * factor;
}

}  // namespace

void Scaling::Reset() {
  rotation_ = 0;
  user_scale_.reset();
  DefaultP1P2();
}

void Scaling::SetSheet(PlotPoint size) {
  sheet_ = size;
  DefaultP1P2();
}

bool Scaling::Rotate(int degrees) {
  if (degrees % 90 != 0 || degrees < 0 || degrees > 270) return false;
  rotation_ = degrees;
  DefaultP1P2();
  return true;
}

PlotPoint Scaling::FrameSize() const { return rotation_ % 180 == 0 ? sheet_ : PlotPoint{sheet_.Y, sheet_.X}; }

void Scaling::DefaultP1P2() { SetP1P2({0, 0}, FrameSize()); }

void Scaling::SetP1(PlotPoint p1) { SetP1P2(p1, {p1.X + p2_.X - p1_.X, p1.Y + p2_.Y - p1_.Y}); }

void Scaling::SetP1P2(PlotPoint p1, PlotPoint p2) {
  // P2 never equals P1 on an axis: it is moved one unit on, as a plotter does.
  if (p2.X == p1.X) p2.X += 1;
  if (p2.Y == p1.Y) p2.Y += 1;
  p1_ = p1;
  p2_ = p2;
  Update();
}

double Scaling::P1P2Diagonal() const { return std::hypot(p2_.X - p1_.X, p2_.Y - p1_.Y); }

bool Scaling::SetUserScale(const UserScale& scale) {
  const bool factors = scale.kind == UserScale::Kind::kPointFactor;
  if (factors ? scale.x2 == 0 || scale.y2 == 0 : scale.x1 == scale.x2 || scale.y1 == scale.y2) return false;
  user_scale_ = scale;
  Update();
  return true;
}

void Scaling::UserScaleOff() {
  user_scale_.reset();
  Update();
}

Affine Scaling::UserToFrame() const {
  if (!user_scale_) return {};
  const UserScale& s = *user_scale_;
  Affine map;
  switch (s.kind) {
    case UserScale::Kind::kPointFactor:
      map.xx = s.x2;
      map.yy = s.y2;
      map.x0 = p1_.X - s.x1 * s.x2;
      map.y0 = p1_.Y - s.y1 * s.y2;
      break;
    case UserScale::Kind::kAnisotropic:
      map.xx = (p2_.X - p1_.X) / (s.x2 - s.x1);
      map.yy = (p2_.Y - p1_.Y) / (s.y2 - s.y1);
      map.x0 = p1_.X - s.x1 * map.xx;
      map.y0 = p1_.Y - s.y1 * map.yy;
      break;
    case UserScale::Kind::kIsotropic: {
      const double scale =
          std::min(std::abs((p2_.X - p1_.X) / (s.x2 - s.x1)), std::abs((p2_.Y - p1_.Y) / (s.y2 - s.y1)));
      IsotropicAxis(s.x1, s.x2, p1_.X, p2_.X, scale, s.left, map.xx, map.x0);
      IsotropicAxis(s.y1, s.y2, p1_.Y, p2_.Y, scale, s.bottom, map.yy, map.y0);
      break;
    }
  }
  return map;
}

void Scaling::Update() {
  // The frame's origin lies at the corner of the sheet that the rotation
  // brings to the frame's lower left; its axes turn counter-clockwise.
  const PlotPoint sheet = sheet_;
  switch (rotation_) {
    case 0:
      frame_to_page_ = {};
      break;
    case 90:
      frame_to_page_ = {0, -1, 1, 0, sheet.X, 0};
      break;
    case 180:
      frame_to_page_ = {-1, 0, 0, -1, sheet.X, sheet.Y};
      break;
    default:
      frame_to_page_ = {0, 1, -1, 0, 0, sheet.Y};
      break;
  }
  user_to_page_ = frame_to_page_.After(UserToFrame());
  page_to_user_ = user_to_page_.Inverse();
  identity_ = rotation_ == 0 && !user_scale_;
}

}  // namespace plt::hpgl
