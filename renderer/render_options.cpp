/*
 * Turns the argument list into a RenderCommandLine in one pass from left to right, setting each
 * option as it is met and collecting the other arguments as file names. The file count is checked
 * and the output format settled only after the loop, since files and options may be mixed. A
 * problem leaves as a UsageError whose message names the option or the missing files, so a caller
 * gets a whole result or none.
 */
#include "render_options.h"

#include <cctype>
#include <charconv>
#include <optional>
#include <string_view>

#include "preview.h"

namespace plt {
namespace {

std::int32_t ParseWholeNumber(const std::string& option, std::string_view text, std::int32_t min, std::int32_t max) {
  // Kept before a plus is stripped, so that the message shows the text as typed.
  const std::string quoted = "'" + std::string(text) + "'";
  // std::from_chars reads a minus but no plus, so "+5" becomes "5" here. "+-5" keeps its plus and
  // is refused instead of being read as -5; so is a lone "+".
  if (text.size() > 1 && text[0] == '+' && text[1] != '-') text.remove_prefix(1);
  std::int32_t value = 0;
  const char* end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, value);
  // `stop != end` refuses trailing text, as in "10x" or "1.5". For "99999999999" std::from_chars
  // reports an error and leaves `value` at 0, which the range check alone would let through for an
  // offset.
  if (text.empty() || error != std::errc() || stop != end || value < min || value > max) {
    throw UsageError(option + " takes a whole number from " + std::to_string(min) + " to " + std::to_string(max) +
                     ", not " + quoted);
  }
  return value;
}

void ApplyFormat(const std::string& text, RenderOptions& options) {
  if (text != "png" && text != "bmp" && text != "svg") {
    throw UsageError("--format takes png, bmp or svg, not '" + text + "'");
  }
  options.svg = text == "svg";
  // For svg this stays kBmp, so `options.svg` has to be looked at before `options.format`.
  options.format = text == "png" ? PictureFormat::kPng : PictureFormat::kBmp;
}

PlotReader ParseLanguage(const std::string& text) {
  if (const std::optional<PlotReader> reader = PlotReaderNamed(text)) return *reader;
  throw UsageError("--language takes lines, hpgl or auto, not '" + text + "'");
}

// An option listed here needs its own branch in ApplyValueOption, whose last branch takes whatever
// is left as --offset-y.
bool IsValueOption(const std::string& argument) {
  return argument == "--offset-x" || argument == "--offset-y" || argument == "--format" || argument == "--size" ||
         argument == "--threads" || argument == "--language" || argument == "--page";
}

void ApplyValueOption(const std::string& option, const std::string& value, RenderOptions& options) {
  if (option == "--format") {
    ApplyFormat(value, options);
  } else if (option == "--size") {
    options.size = ParseWholeNumber(option, value, kMinPictureFileSize, kMaxPictureFileSize);
  } else if (option == "--language") {
    options.reader = ParseLanguage(value);
  } else if (option == "--page") {
    options.page = ParseWholeNumber(option, value, 1, kMostPageNumber);
  } else if (option == "--threads") {
    options.threads = static_cast<unsigned>(ParseWholeNumber(option, value, 1, kMostRenderThreads));
  } else {
    (option == "--offset-x" ? options.offset_x : options.offset_y) =
        ParseWholeNumber(option, value, -PanLimit, PanLimit);
  }
}

// Whether `path` ends in `suffix`, a lower-case file name extension, in
// either case.
bool EndsIn(const std::string& path, std::string_view suffix) {
  // Without this the subtraction below would wrap round for a short path such as "a", and substr
  // would throw.
  if (path.size() < suffix.size()) return false;
  const std::string_view end = std::string_view(path).substr(path.size() - suffix.size());
  for (std::size_t i = 0; i < suffix.size(); ++i) {
    // std::tolower is undefined for negative values, which a plain char outside ASCII may have.
    if (std::tolower(static_cast<unsigned char>(end[i])) != suffix[i]) return false;
  }
  return true;
}

}  // namespace

RenderCommandLine ParseRenderArguments(const std::vector<std::string>& arguments) {
  RenderCommandLine command_line;
  std::vector<std::string> files;
  bool options_ended = false;
  bool format_given = false;
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    const std::string& argument = arguments[i];
    // A lone "-" is a file name, and after "--" so is everything, even "-in.plt".
    if (options_ended || argument == "-" || argument.rfind('-', 0) != 0) {
      files.push_back(argument);
    } else if (argument == "--") {
      options_ended = true;
    } else if (argument == "--fail-if-empty" || argument == "--fit") {
      (argument == "--fit" ? command_line.options.fit : command_line.options.fail_if_empty) = true;
    } else if (argument == "--help" || argument == "--version") {
      (argument == "--help" ? command_line.help : command_line.version) = true;
      // Returns before the file count is checked, so --help needs no files and what follows it
      // goes unread.
      return command_line;
    } else if (!IsValueOption(argument)) {
      throw UsageError("unknown option '" + argument + "'");
    } else if (i + 1 == arguments.size()) {
      throw UsageError(argument + " needs a value");
    } else {
      // The next argument is taken as the value whatever it looks like, so "--offset-y -1100"
      // works.
      ApplyValueOption(argument, arguments[++i], command_line.options);
      format_given = format_given || argument == "--format";
    }
  }
  if (files.size() != 2) throw UsageError("needs an INPUT and an OUTPUT file");
  command_line.options.input = files[0];
  command_line.options.output = files[1];
  // An explicit --format wins over the file name: "--format bmp in.plt out.png" writes a BMP.
  if (!format_given) {
    const std::string& output = command_line.options.output;
    ApplyFormat(EndsIn(output, ".png") ? "png" : EndsIn(output, ".svg") ? "svg" : "bmp", command_line.options);
  }
  return command_line;
}

}  // namespace plt
