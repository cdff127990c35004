// Where plt-read-helper is: next to the running program in the build tree,
// in the library's program folder once installed.
#pragma once

#include <string>

namespace plt {

// The helper beside the running program when there is one, else the
// installed one, found from the running program's folder.
std::string ReadHelperProgram();

}  // namespace plt
