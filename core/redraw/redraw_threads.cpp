/*
 * Starts redraw threads and gives a usable thread count.
 */
#include "redraw_threads.h"

#include <algorithm>
#include <utility>

namespace plt {

std::jthread StartThread(std::function<void()> work) { return std::jthread(std::move(work)); }

// An unknown count, reported as 0, becomes 1.
unsigned MachineThreads() { return std::max(1u, std::thread::hardware_concurrency()); }

}  // namespace plt
