#include "save_picture_dialog.h"

#include <gtest/gtest.h>

namespace plt {
namespace {

TEST(WithBmpExtensionTest, AddsTheExtensionWhenTheFileNameHasNoDot) {
  struct Case {
    const char* path;
    const char* saved;
  };
  const Case cases[] = {
      {"/out/drawing", "/out/drawing.bmp"},
      {"/out/drawing.BMP", "/out/drawing.BMP"},
      {"/out/drawing.png", "/out/drawing.png"},
      {"/plots.old/drawing", "/plots.old/drawing.bmp"},  // the folder's dot counts for nothing
      {"/plots.old/.bmp", "/plots.old/.bmp"},
      {"/out/drawing.", "/out/drawing."},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(WithBmpExtension(c.path), c.saved) << c.path;
  }
}

}  // namespace
}  // namespace plt
