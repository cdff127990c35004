/*
 * Derives the helper's path from the /proc/self/exe link, testing only the neighbouring candidate
 * for being executable.
 */
#include "read_helper_program.h"

#include <unistd.h>

#include <filesystem>

namespace plt {

std::string ReadHelperProgram() {
  constexpr const char* kName = "plt-read-helper";
  std::error_code error;
  const std::filesystem::path folder = std::filesystem::read_symlink("/proc/self/exe", error).parent_path();
  const std::filesystem::path beside = folder / kName;
  if (access(beside.c_str(), X_OK) == 0) return beside;
  // Returned unchecked: a missing installed helper shows only on starting it.
  return (folder / PLT_READ_HELPER_FROM_BINDIR / kName).lexically_normal();
}

}  // namespace plt
