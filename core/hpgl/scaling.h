// The coordinate systems of the plotter language: the scaling points P1 and
// P2 (IP, IR), user units (SC: anisotropic, isotropic, point factor) and the
// rotation of the plotter's axes (RO). Plotter units of the rotated system
// are "frame" units here; the reader hands on "page" units, those of the
// unrotated sheet (sheet.h, or as PS sets it).
#pragma once

#include <optional>

#include "affine.h"
#include "move_sink.h"
#include "sheet.h"

namespace plt::hpgl {

// The parameters of an SC command.
struct UserScale {
  enum class Kind { kAnisotropic, kIsotropic, kPointFactor };
  Kind kind = Kind::kAnisotropic;
  double x1 = 0, x2 = 1, y1 = 0, y2 = 1;  // xmin, xmax (or x factor), ymin, ymax (or y factor)
  double left = 50, bottom = 50;          // isotropic: where the spare room goes, in percent
};

class Scaling {
 public:
  Scaling() { Reset(); }

  // P1 and P2 at the frame's corners, no user scale, no rotation; the sheet
  // stays.
  void Reset();
  // PS: the sheet's hard-clip limits, from the origin; P1 and P2 go to the
  // frame's corners.
  void SetSheet(PlotPoint size);
  // RO: 0, 90, 180 or 270 degrees; P1 and P2 go back to the frame's corners.
  // False for other angles, which change nothing.
  bool Rotate(int degrees);
  // IP and IR in frame units; with one point, P2 keeps its distance from P1.
  void SetP1(PlotPoint p1);
  void SetP1P2(PlotPoint p1, PlotPoint p2);
  void DefaultP1P2();
  // SC; false for a scale that maps nothing (xmin = xmax, a zero factor).
  bool SetUserScale(const UserScale& scale);
  void UserScaleOff();

  PlotPoint sheet() const { return sheet_; }
  PlotPoint p1() const { return p1_; }
  PlotPoint p2() const { return p2_; }
  PlotPoint FrameSize() const;
  double P1P2Diagonal() const;
  int rotation() const { return rotation_; }
  bool scaled() const { return user_scale_.has_value(); }

  const Affine& UserToPage() const { return user_to_page_; }
  const Affine& PageToUser() const { return page_to_user_; }
  // Frame units to page units.
  const Affine& FrameToPage() const { return frame_to_page_; }
  // Whether user units are page units: no scale and no rotation.
  bool identity() const { return identity_; }

 private:
  void Update();
  Affine UserToFrame() const;

  PlotPoint sheet_ = kHardClipSize;
  PlotPoint p1_, p2_;
  std::optional<UserScale> user_scale_;
  int rotation_ = 0;
  Affine frame_to_page_, user_to_page_, page_to_user_;
  bool identity_ = true;
};

}  // namespace plt::hpgl
