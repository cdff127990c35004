// Passes over the printer and plotter control sequences that wrap or
// interrupt the plotter language: PCL escapes (ESC E, ESC%-12345X, ESC%0B,
// ESC*b#W with its # bytes of data, ...) and the device controls ESC. of
// serial plotters (ESC.@;1:, ESC.(, ...). It is fed the bytes after the
// ESC, one at a time (the data of ESC*b#W in bulk), and holds nothing but a
// few counters.
#pragma once

#include <cstdint>

namespace plt::hpgl {

// What became of a byte fed to the sequence.
enum class EscapeStep {
  kGoOn,    // part of the sequence, which goes on
  kDone,    // the sequence's last byte
  kNotMine  // not part of the sequence, which ended before it
};

class EscapeSequence {
 public:
  EscapeStep Take(unsigned char byte);

  // The bytes of a PCL data block still to come, when the sequence is in
  // one; 0 elsewhere. They may be passed over in bulk rather than taken one
  // at a time: PassData(count), count at most DataLeft(); the block ends
  // the sequence.
  std::uint64_t DataLeft() const { return part_ == Part::kData ? remaining_ : 0; }
  void PassData(std::uint64_t count) { remaining_ -= count; }

 private:
  enum class Part : std::uint8_t {
    kFirst,            // the byte after ESC
    kParameterized,    // PCL: a group character, values and parameter characters
    kData,             // the data bytes that a W parameter announced
    kDeviceControl,    // ESC . and its letter
    kDeviceParameters  // up to the colon that ends them
  };
  EscapeStep TakeParameterized(unsigned char byte);

  Part part_ = Part::kFirst;
  bool group_allowed_ = false;
  std::uint64_t value_ = 0;
  std::uint64_t remaining_ = 0;
};

}  // namespace plt::hpgl
