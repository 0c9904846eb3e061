#pragma once
// Frame times of a benchmark run, reported as its median, 99th percentile and worst frame. A
// frame is timed by the CPU time of the thread that runs it: on a shared machine another
// process taking the core mid-frame would otherwise show as a slow frame of ours.
#include <benchmark/benchmark.h>
#include <time.h>

#include <algorithm>
#include <vector>

namespace aq::bench {

class FrameTimes {
 public:
  explicit FrameTimes(size_t expected) { ms_.reserve(expected); }
  void Start() { start_ = Now(); }
  void Stop() { ms_.push_back(Now() - start_); }
  // Counters in milliseconds: median_ms, p99_ms, worst_ms.
  void Report(benchmark::State& state) {
    if (ms_.empty()) return;
    std::sort(ms_.begin(), ms_.end());
    auto at = [&](double q) { return ms_[std::min(ms_.size() - 1, static_cast<size_t>(q * static_cast<double>(ms_.size())))]; };
    state.counters["median_ms"] = at(0.5);
    state.counters["p99_ms"] = at(0.99);
    state.counters["worst_ms"] = ms_.back();
    state.counters["frames"] = static_cast<double>(ms_.size());
  }
  double Median() const { return ms_.empty() ? 0.0 : ms_[ms_.size() / 2]; }

 private:
  static double Now() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) * 1e-6;
  }
  std::vector<double> ms_;
  double start_ = 0.0;
};

}  // namespace aq::bench
