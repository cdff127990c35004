/*
 * Words the error for a page that does not exist; the page asked for survives only in the text,
 * the page count also as a value.
 */
#include <string>

#include "plot_error.h"

namespace plt {
namespace {

std::string PageMessage(int page, int pages) {
  const std::string there_is_none = "There is no page " + std::to_string(page);
  // Page 3 of a one-page file gives "There is no page 3: the file has 1 page".
  if (pages == 0) return there_is_none + ": the file draws nothing";
  return there_is_none + ": the file has " + std::to_string(pages) + (pages == 1 ? " page" : " pages");
}

}  // namespace

PageError::PageError(int page, int pages) : PlotError(PageMessage(page, pages)), pages_(pages) {}

}  // namespace plt
