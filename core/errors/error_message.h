// How an error's message is shown to the user.
#pragma once

#include <string>

namespace plt {

// The message with a final "." added when its last character has a code
// above that of ".".
std::string WithFinalFullStop(std::string message);

}  // namespace plt
