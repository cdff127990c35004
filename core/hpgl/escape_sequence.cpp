#include "escape_sequence.h"

#include <cstring>

#include "file_limits.h"

namespace plt::hpgl {
namespace {

// Device controls that take parameters ended by a colon.
constexpr char kDeviceControlsWithParameters[] = "@HIMNPQST";

bool IsLowerParameter(unsigned char byte) { return byte >= 0x60 && byte <= 0x7E; }
bool IsFinalParameter(unsigned char byte) { return byte >= 0x40 && byte <= 0x5E; }

}  // namespace

EscapeStep EscapeSequence::Take(unsigned char byte) {
  switch (part_) {
    case Part::kFirst:
      if (byte == '.') {
        part_ = Part::kDeviceControl;
        return EscapeStep::kGoOn;
      }
      if (byte >= 0x21 && byte <= 0x2F) {
        part_ = Part::kParameterized;
        group_allowed_ = true;
        return EscapeStep::kGoOn;
      }
      return byte >= 0x30 && byte <= 0x7E ? EscapeStep::kDone : EscapeStep::kNotMine;
    case Part::kParameterized:
      return TakeParameterized(byte);
    case Part::kData:
      return --remaining_ == 0 ? EscapeStep::kDone : EscapeStep::kGoOn;
    case Part::kDeviceControl:
      if (byte == 0 || std::strchr(kDeviceControlsWithParameters, byte) == nullptr) return EscapeStep::kDone;
      part_ = Part::kDeviceParameters;
      remaining_ = kMaxDeviceParameterBytes;
      return EscapeStep::kGoOn;
    case Part::kDeviceParameters:
      if (byte == ':') return EscapeStep::kDone;
      return --remaining_ == 0 ? EscapeStep::kDone : EscapeStep::kGoOn;
  }
  return EscapeStep::kNotMine;
}

EscapeStep EscapeSequence::TakeParameterized(unsigned char byte) {
  const bool group = group_allowed_ && IsLowerParameter(byte);
  group_allowed_ = false;
  if (group) return EscapeStep::kGoOn;
  if (byte >= '0' && byte <= '9') {
    if (value_ < kMaxEscapeDataBytes) value_ = value_ * 10 + (byte - '0');
    return EscapeStep::kGoOn;
  }
  if (byte == '+' || byte == '-' || byte == '.') return EscapeStep::kGoOn;
  if (byte == 'W' || byte == 'w') {
    remaining_ = value_ < kMaxEscapeDataBytes ? value_ : kMaxEscapeDataBytes;
    part_ = Part::kData;
    return remaining_ == 0 ? EscapeStep::kDone : EscapeStep::kGoOn;
  }
  if (IsLowerParameter(byte)) {
    value_ = 0;
    return EscapeStep::kGoOn;
  }
  return IsFinalParameter(byte) ? EscapeStep::kDone : EscapeStep::kNotMine;
}

}  // namespace plt::hpgl
