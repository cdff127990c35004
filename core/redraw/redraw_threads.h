// How many threads a redraw may use, and how it starts them.
#pragma once

#include <cstdint>
#include <functional>
#include <thread>

namespace plt {

// Below this many bytes for each thread, threads cost more than they save.
inline constexpr std::uint64_t kLeastPartSize = std::uint64_t{1} << 20;

// Starts `work` on a thread of its own; raises std::system_error where the
// system starts no more threads.
using ThreadStarter = std::jthread (*)(std::function<void()> work);
std::jthread StartThread(std::function<void()> work);

struct RedrawThreads {
  unsigned count = 1;  // at most this many threads, the calling one included
  std::uint64_t least_part_size = kLeastPartSize;
  ThreadStarter start_thread = StartThread;
};

// One thread for each core of the machine.
unsigned MachineThreads();

}  // namespace plt
