// What reading a file through plt-read-helper costs on a local drive, next
// to reading it directly: a file of 50 MB (or the size given in MB) is read
// in the redraw's blocks, both ways, a few times; prints the best times.
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "helper_file.h"
#include "temp_dir.h"
#include "text_file.h"

namespace {

using Clock = std::chrono::steady_clock;
std::size_t kBlock = plt::TextFile::kBlockSize;

// The best of a few runs of reading all of `file` block by block, in ms.
template <typename File>
double BestReadTime(const File& file, std::uint64_t size) {
  std::vector<char> block(kBlock);
  double best = 1e300;
  for (int run = 0; run < 5; ++run) {
    const Clock::time_point start = Clock::now();
    for (std::uint64_t offset = 0; offset < size;) offset += file.ReadAt(offset, block.data(), block.size());
    best = std::min(best, std::chrono::duration<double, std::milli>(Clock::now() - start).count());
  }
  return best;
}

}  // namespace

int main(int argc, char** argv) {
  const std::size_t megabytes = argc > 1 ? std::strtoul(argv[1], nullptr, 10) : 50;
  if (argc > 2) kBlock = std::strtoul(argv[2], nullptr, 10);
  const plt::testing::TempDir dir;
  const std::string path = dir.Write("big.plt", std::string(megabytes * 1000 * 1000, 'x'));
  const plt::TextFile direct(path);
  plt::ReadClient client(PLT_READ_HELPER);
  const plt::HelperFile helped(client, path, path);
  const double direct_ms = BestReadTime(direct, direct.Size());
  const double helped_ms = BestReadTime(helped, helped.Size());
  std::printf("%zu MB in %zu-byte blocks: direct %.1f ms, through the helper %.1f ms (+%.1f ms, %.2f ms per MB)\n",
              megabytes, kBlock, direct_ms, helped_ms, helped_ms - direct_ms,
              (helped_ms - direct_ms) / static_cast<double>(megabytes));
  return 0;
}
