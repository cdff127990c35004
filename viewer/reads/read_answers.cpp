/*
 * Turns the helper's answer messages into plain values, field by field through MessageReader.
 * MissingAnswerBytes sizes the next receive until a frame is whole; the decoders then take its
 * content, errno value first. A file status or folder listing carries that errno in its result,
 * while the other answers raise it as an IoError.
 */
#include "read_answers.h"

#include <algorithm>
#include <string>

#include "plot_error.h"
#include "read_protocol.h"

namespace plt {
namespace {

// The fields after the answer's errno value; raises the IoError of the
// errno value when it is not 0.
MessageReader Succeeded(std::string_view answer) {
  MessageReader fields(answer);
  if (const int error = fields.I32(); error != 0) throw IoErrorFromErrno(error);
  return fields;
}

// `value`, read as the last field of `fields`.
template <typename Value>
Value Last(MessageReader& fields, Value value) {
  // The argument has consumed its field before this runs, so whatever is left is surplus.
  fields.ExpectEnd();
  return value;
}

// One entry of a folder, as ReadFolderEntries lists it.
bool IsEntryName(std::string_view name, EntryKind kind) {
  // The explicit length keeps the NUL in the searched set: a name holding one would be cut short
  // at c_str() below and checked only in part.
  if (name.empty() || name.find_first_of(std::string_view("/\0", 2)) != std::string_view::npos) return false;
  return NameFits(std::string(name).c_str(), kind);
}

}  // namespace

std::size_t MissingAnswerBytes(std::string_view received) {
  constexpr std::size_t kLengthSize = sizeof(std::uint32_t);
  if (received.size() < kLengthSize) return kLengthSize - received.size();
  const std::uint32_t length = MessageReader(received).U32();
  if (length > kMaxAnswerSize) throw ProtocolError();
  // With 9 bytes received of a frame announcing 10, 4 + 10 - 9 = 5 are missing; the min keeps the
  // unsigned subtraction from wrapping when more has arrived.
  return kLengthSize + length - std::min<std::size_t>(received.size(), kLengthSize + length);
}

FileStatus StatAnswer(std::string_view answer) {
  MessageReader fields(answer);
  FileStatus status{.error = fields.I32()};
  if (status.error != 0) return Last(fields, status);
  const std::uint8_t type = fields.U8();
  if (type > static_cast<std::uint8_t>(FileType::kFolder)) throw ProtocolError();
  status.type = static_cast<FileType>(type);
  status.size = fields.U64();
  return Last(fields, status);
}

FolderEntries ListAnswer(std::string_view answer, EntryKind kind) {
  MessageReader fields(answer);
  FolderEntries entries{fields.I32(), {}};
  if (entries.open_error != 0) return Last(fields, entries);
  // No count precedes the names, so an empty folder is the errno value alone.
  while (!fields.AtEnd()) {
    const std::string_view name = fields.Counted();
    if (!IsEntryName(name, kind)) throw ProtocolError();
    entries.names.emplace_back(name);
  }
  return entries;
}

std::uint32_t OpenAnswer(std::string_view answer) {
  MessageReader fields = Succeeded(answer);
  return Last(fields, fields.U32());
}

std::uint64_t SizeAnswer(std::string_view answer) {
  MessageReader fields = Succeeded(answer);
  return Last(fields, fields.U64());
}

std::uint32_t ReadAnswer(std::string_view answer, std::uint32_t asked) {
  MessageReader fields = Succeeded(answer);
  const std::uint32_t read = Last(fields, fields.U32());
  if (read > std::min(asked, kMaxReadSize)) throw ProtocolError();
  return read;
}

}  // namespace plt
