// A fixture that runs the real plt-render in a scratch folder.
#pragma once

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "process.h"
#include "temp_dir.h"

namespace plt {

using Result = testing::ProcessResult;

// GoogleTest builds a new fixture object for each test, so each gets its own `dir` and no file
// passes from one test to another.
class RenderTest : public ::testing::Test {
 protected:
  Result Render(std::vector<std::string> arguments, std::optional<uid_t> uid = std::nullopt) {
    arguments.insert(arguments.begin(), PLT_RENDER);
    return testing::RunProcess(arguments, dir.path(), uid);
  }

  // The file name is fixed, so a test has one plot at a time.
  std::string Plot(const std::string& content) { return dir.Write("plot.plt", content); }
  std::string Output() const { return (dir.path() / "picture.bmp").string(); }

  // The paths in `folder`, sorted.
  static std::vector<std::filesystem::path> Listing(const std::filesystem::path& folder) {
    std::vector<std::filesystem::path> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) names.push_back(entry.path());
    // directory_iterator promises no order; sorting lets two listings be compared with ==.
    std::sort(names.begin(), names.end());
    return names;
  }

  testing::TempDir dir;
};

}  // namespace plt
