// Runs a program and captures what it prints, for end-to-end tests.
#pragma once

#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace plt::testing {

struct ProcessResult {
  int status = -1;  // the exit status, or -1 when the program did not exit
  std::string out;
  std::string err;
};

inline std::string ReadFile(const std::filesystem::path& path) {
  std::ifstream file(path, std::ios::binary);
  std::ostringstream content;
  content << file.rdbuf();
  return content.str();
}

// Starts `arguments` (the program first) with its output captured in files
// in `scratch`; as the user `uid` when one is given (the caller must be
// root). Returns its process id.
inline pid_t StartProcess(std::vector<std::string> arguments, const std::filesystem::path& scratch,
                          std::optional<uid_t> uid = std::nullopt) {
  const std::string out = (scratch / "stdout").string();
  const std::string err = (scratch / "stderr").string();
  const pid_t child = fork();
  if (child == 0) {
    if (!std::freopen(out.c_str(), "w", stdout) || !std::freopen(err.c_str(), "w", stderr)) _exit(126);
    if (uid && (setgid(*uid) != 0 || setuid(*uid) != 0)) _exit(125);
    std::vector<char*> argv;
    for (std::string& argument : arguments) argv.push_back(argument.data());
    argv.push_back(nullptr);
    execv(argv[0], argv.data());
    _exit(127);
  }
  return child;
}

// Waits for the process `child` that StartProcess started with `scratch`,
// and returns what it printed.
inline ProcessResult WaitForProcess(pid_t child, const std::filesystem::path& scratch) {
  int status = 0;
  waitpid(child, &status, 0);
  return ProcessResult{WIFEXITED(status) ? WEXITSTATUS(status) : -1, ReadFile(scratch / "stdout"),
                       ReadFile(scratch / "stderr")};
}

// Runs `arguments` as StartProcess starts them, to the end.
inline ProcessResult RunProcess(std::vector<std::string> arguments, const std::filesystem::path& scratch,
                                std::optional<uid_t> uid = std::nullopt) {
  return WaitForProcess(StartProcess(std::move(arguments), scratch, uid), scratch);
}

}  // namespace plt::testing
