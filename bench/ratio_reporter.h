// A console reporter that ends the run with the ratio of the redraw's CPU
// time to the floor's, and of the wall-clock times of the redraw on several
// threads and on one, for every plot size.
#pragma once

#include <benchmark/benchmark.h>

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace plt {

class RatioReporter : public benchmark::ConsoleReporter {
 public:
  explicit RatioReporter(std::vector<std::int64_t> move_counts);

  void ReportRuns(const std::vector<Run>& runs) override;
  void Finalize() override;

 private:
  std::vector<std::int64_t> move_counts_;
  struct Seconds {
    double cpu = 0;
    double real = 0;
  };
  std::map<std::string, Seconds> seconds_;  // per iteration, by name
};

}  // namespace plt
