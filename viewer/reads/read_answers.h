// The window's reading of the read helper's answers (read_protocol.h). The
// helper reads drives on the window's behalf and is trusted with nothing:
// an answer that lacks a field or has one too many, a value out of its
// range, a count beyond what was asked or beyond the shared buffer, or a
// name that is not one entry of the folder raises ProtocolError, which the
// client takes as a broken helper.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "file_status.h"
#include "folder_entries.h"

namespace plt {

// The longest answer frame: a folder of a few hundred thousand names. A
// longer one breaks off the conversation before a byte of it is kept.
inline constexpr std::uint32_t kMaxAnswerSize = std::uint32_t{64} << 20;

// The number of bytes still missing from the frame that `received` begins;
// raises ProtocolError when the frame announces more than kMaxAnswerSize.
std::size_t MissingAnswerBytes(std::string_view received);

// The answers to each request, from their messages (the frames' contents).
// Those of kOpen, kSize and kRead raise the IoError of the errno value the
// helper met.
FileStatus StatAnswer(std::string_view answer);
FolderEntries ListAnswer(std::string_view answer, EntryKind kind);
std::uint32_t OpenAnswer(std::string_view answer);
std::uint64_t SizeAnswer(std::string_view answer);
// The count that a kRead of `asked` bytes (at most kMaxReadSize) read.
std::uint32_t ReadAnswer(std::string_view answer, std::uint32_t asked);

}  // namespace plt
