/*
 * Rebuilds the exact message expected for a text, or accepts one by its shape alone.
 */
#include "fuzz_checks.h"

#include <cstdio>
#include <cstdlib>

namespace plt::fuzz {

void Require(bool condition, const char* what) {
  if (condition) return;
  std::fprintf(stderr, "check failed: %s\n", what);
  std::abort();
}

std::string InvalidValueMessage(std::string_view text) {
  // With no NUL, find gives npos and the whole text stays.
  text = text.substr(0, text.find('\0'));
  // A text of 201 bytes loses only its middle byte to the dots.
  const std::string quoted =
      text.size() <= 200 ? std::string(text)
                         : std::string(text.substr(0, 100)) + "..." + std::string(text.substr(text.size() - 100));
  return "'" + quoted + "' is not a valid floating point value";
}

bool IsPlotMessage(const std::string& message) {
  return message == "Floating point overflow" || message == "Invalid floating point operation" ||
         (message.starts_with("'") && message.ends_with("' is not a valid floating point value"));
}

}  // namespace plt::fuzz
