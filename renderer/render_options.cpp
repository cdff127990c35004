#include "render_options.h"

#include <charconv>
#include <string_view>

#include "preview.h"

namespace plt {
namespace {

// A whole number from `least` to `most`.
std::optional<std::int32_t> ParseWithin(std::string_view text, std::int32_t least, std::int32_t most) {
  if (text.size() > 1 && text[0] == '+' && text[1] != '-') text.remove_prefix(1);
  std::int32_t value = 0;
  const char* end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, value);
  if (text.empty() || error != std::errc() || stop != end) return std::nullopt;
  if (value < least || value > most) return std::nullopt;
  return value;
}

}  // namespace

std::optional<RenderRequest> ParseRenderArguments(const std::vector<std::string>& arguments) {
  RenderRequest request;
  std::vector<std::string> files;
  bool options_ended = false;
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    const std::string& argument = arguments[i];
    if (options_ended || argument == "-" || argument.rfind('-', 0) != 0) {
      files.push_back(argument);
    } else if (argument == "--") {
      options_ended = true;
    } else if (argument == "--help") {
      request.help = true;
      return request;
    } else if ((argument == "--offset-x" || argument == "--offset-y") && i + 1 < arguments.size()) {
      const std::optional<std::int32_t> offset = ParseWithin(arguments[++i], -PanLimit, PanLimit);
      if (!offset) return std::nullopt;
      (argument == "--offset-x" ? request.options.offset_x : request.options.offset_y) = *offset;
    } else if (argument == "--threads" && i + 1 < arguments.size()) {
      const std::optional<std::int32_t> threads = ParseWithin(arguments[++i], 1, kMostRenderThreads);
      if (!threads) return std::nullopt;
      request.options.threads = static_cast<unsigned>(*threads);
    } else {
      return std::nullopt;
    }
  }
  if (files.size() != 2) return std::nullopt;
  request.options.input = files[0];
  request.options.output = files[1];
  return request;
}

}  // namespace plt
