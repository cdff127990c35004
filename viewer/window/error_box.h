// The one place where errors are shown: a modal box with the error's
// message, captioned with the application's title.
#pragma once

#include <functional>

namespace plt {

// Runs `handler`, the whole of what the program does for one event. An
// error ends it where it happens and is shown in the error box; then the
// program goes on. Handlers that run within another are called directly,
// so that their errors end the outer handler too.
void RunHandler(const std::function<void()>& handler);

}  // namespace plt
