/*
 * Checks how the saved picture gets its name: WithBmpExtension completes a path, and
 * PictureNameFor makes a bare file name from a plot's path. Both disregard dots in folder names.
 */
#include "save_picture_dialog.h"

#include <gtest/gtest.h>

namespace plt {
namespace {

TEST(WithBmpExtensionTest, AddsTheExtensionWhenTheFileNameHasNoDot) {
  struct Case {
    const char* path;
    const char* saved;
  };
  // One dot anywhere in the file name keeps the path as it is, even a leading or a trailing one.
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

TEST(PictureNameForTest, ReplacesThePlotsLastExtensionWithBmp) {
  struct Case {
    const char* plot;
    const char* name;
  };
  // Just the last extension goes: "sheet.v2.plt" loses ".plt" and keeps ".v2".
  const Case cases[] = {
      {"/a/b/chart.plt", "chart.bmp"},  {"/a/b/CHART.PLT", "CHART.bmp"},
      {"/a/b/chart.hpgl", "chart.bmp"}, {"/a/b/sheet.v2.plt", "sheet.v2.bmp"},
      {"/a/b.old/chart", "chart.bmp"},  // the folder's dot counts for nothing
      {"/a/b/.plt", ".plt.bmp"},        // a hidden file's name, not an extension
  };
  for (const Case& c : cases) {
    EXPECT_EQ(PictureNameFor(c.plot), c.name) << c.plot;
  }
}

}  // namespace
}  // namespace plt
