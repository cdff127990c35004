// Reads arbitrary bytes as the plotter language: the reader never throws,
// hands on only finite coordinates, gives the same items for the file fed
// whole and fed in random pieces (the first byte seeds the split), and hands
// on a number of items bounded by the file's size and its budget of
// generated moves (file_limits.h).
#include <cmath>
#include <cstdint>
#include <cstring>
#include <random>
#include <span>

#include "file_limits.h"
#include "fuzz_checks.h"
#include "hpgl_reader.h"

namespace {

using plt::fuzz::Require;

// Takes the items into a running digest and a count.
class ItemDigest : public plt::MoveSink {
 public:
  void Move(const plt::TPlotCommand& move) override {
    Take(move.PenUp ? 'U' : 'D');
    Take(move.X);
    Take(move.Y);
    ++items_;
  }
  void Fill(const plt::FilledArea& area) override {
    Take('F');
    Take(static_cast<char>(area.rule));
    for (const std::uint32_t size : area.ring_sizes) Take(static_cast<double>(size));
    for (const plt::PlotPoint& corner : area.corners) {
      Take(corner.X);
      Take(corner.Y);
    }
    items_ += area.corners.size();
  }
  std::uint64_t digest() const { return digest_; }
  std::uint64_t items() const { return items_; }

 private:
  void Take(char byte) { digest_ = (digest_ ^ static_cast<unsigned char>(byte)) * 1099511628211u; }
  void Take(double value) {
    Require(std::isfinite(value), "coordinates are finite");
    unsigned char bytes[sizeof value];
    std::memcpy(bytes, &value, sizeof value);
    for (const unsigned char byte : bytes) Take(static_cast<char>(byte));
  }
  std::uint64_t digest_ = 14695981039346656037u;
  std::uint64_t items_ = 0;
};

// What the reader hands on for `file`, in pieces drawn by `random` when given.
ItemDigest Read(std::span<const char> file, std::minstd_rand* random) {
  ItemDigest digest;
  plt::HpglReader reader(digest, file.size());
  std::size_t at = 0;
  while (at < file.size()) {
    const std::size_t piece = random == nullptr ? file.size() : 1 + (*random)() % 16;
    const std::size_t size = std::min(piece, file.size() - at);
    reader.Feed(file.subspan(at, size));
    at += size;
  }
  reader.Finish();
  return digest;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  const std::span<const char> file(reinterpret_cast<const char*>(data) + 1, size - 1);
  std::minstd_rand random(data[0] + 1);
  const ItemDigest whole = Read(file, nullptr);
  const ItemDigest pieces = Read(file, &random);
  Require(whole.digest() == pieces.digest() && whole.items() == pieces.items(),
          "the file fed in pieces gives what it gives fed whole");
  // What the file writes, and its shapes in their simplified forms, give a
  // few items a byte (a circle of four chords for CI1, an outlined area);
  // everything else comes out of the budget of generated moves.
  Require(whole.items() <= 8 * (size + 8) + plt::GeneratedMoveBudget(size),
          "the items are bounded by the file's size and its budget of generated moves");
  return 0;
}
