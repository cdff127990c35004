// What the window keeps across starts: the user's choice of the fitted view,
// in the user's settings (QSettings: on Linux ~/.config/plt-viewer/
// plt-viewer.conf), saved when the choice changes.
#pragma once

namespace plt {

// The organisation and the application the settings are kept under.
inline constexpr char kSettingsName[] = "plt-viewer";

// False when nothing was saved.
bool FittedViewChosen();
void RememberFittedView(bool fitted);

}  // namespace plt
