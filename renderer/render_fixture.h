// A fixture that runs the real plt-render in a scratch folder.
#pragma once

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "process.h"
#include "temp_dir.h"

namespace plt {

using Result = testing::ProcessResult;

class RenderTest : public ::testing::Test {
 protected:
  Result Render(std::vector<std::string> arguments, std::optional<uid_t> uid = std::nullopt) {
    arguments.insert(arguments.begin(), PLT_RENDER);
    return testing::RunProcess(arguments, dir.path(), uid);
  }

  std::string Plot(const std::string& content) { return dir.Write("plot.plt", content); }
  std::string Output() const { return (dir.path() / "picture.bmp").string(); }

  testing::TempDir dir;
};

}  // namespace plt
