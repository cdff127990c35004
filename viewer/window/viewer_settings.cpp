/*
 * Keeps one flag in QSettings; each call uses its own temporary object, whose destructor writes
 * out a changed value.
 */
#include "viewer_settings.h"

#include <QSettings>

namespace plt {
namespace {

constexpr char kFittedViewKey[] = "view/fitted";

}  // namespace

bool FittedViewChosen() { return QSettings(kSettingsName, kSettingsName).value(kFittedViewKey, false).toBool(); }

void RememberFittedView(bool fitted) { QSettings(kSettingsName, kSettingsName).setValue(kFittedViewKey, fitted); }

}  // namespace plt
