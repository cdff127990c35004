/*
 * Joins up to two parts, the pointer's and the drawing's, into one line of text. Plotter units
 * become millimetres in Millimetres, and every figure is formatted by Number. Nothing is kept
 * between calls.
 */
#include "status_text.h"

#include <cmath>

#include <QCoreApplication>
#include <QStringList>

#include "plot_types.h"

namespace plt {
namespace {

// Whole numbers up to this size are written out; larger ones with an
// exponent.
constexpr double kLargestPlain = 1e12;

// `value` with `decimals` places, never "-0".
QString Number(double value, int decimals) {
  const double scale = std::pow(10, decimals);
  // With 2 decimals, -0.004 scales to -0.4, rounds to -0 and comes out as "0.00".
  const double rounded = std::round(value * scale) / scale + 0.0;  // adding 0 makes -0 +0
  // Negated so that NaN, which fails every comparison, also leaves here; the unrounded value is
  // shown to six significant digits, 2.5e12 as "2.5e+12".
  if (!(std::abs(rounded) < kLargestPlain)) return QString::number(value, 'g', 6);
  return QString::number(rounded, 'f', decimals);
}

QString Millimetres(double units) { return Number(units * kMillimetresPerUnit, 2); }

// Whole units, as shown.
double WholeUnits(double units) { return std::round(units); }

QString Translated(const char* text) { return QCoreApplication::translate("StatusText", text); }

}  // namespace

QString StatusText(const std::optional<PlotPoint>& pointer, const std::optional<PlotBounds>& drawn) {
  QStringList parts;
  if (pointer) {
    parts.append(Translated("Pointer: %1, %2 units = %3, %4 mm")
                     .arg(Number(pointer->X, 0), Number(pointer->Y, 0), Millimetres(WholeUnits(pointer->X)),
                          Millimetres(WholeUnits(pointer->Y))));
  }
  if (drawn) {
    // The corners are subtracted before rounding, so the size is rounded once.
    parts.append(Translated("Drawing: %1 × %2 mm")
                     .arg(Millimetres(drawn->high.X - drawn->low.X), Millimetres(drawn->high.Y - drawn->low.Y)));
  } else {
    parts.append(Translated("Nothing drawn"));
  }
  return parts.join("   ");
}

}  // namespace plt
