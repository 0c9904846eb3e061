#pragma once
// Frame times of a benchmark run, reported as its median, 99th percentile and worst frame.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <vector>

namespace aq::bench {

class FrameTimes {
 public:
  explicit FrameTimes(size_t expected) { ms_.reserve(expected); }
  void Start() { start_ = std::chrono::steady_clock::now(); }
  void Stop() { ms_.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start_).count()); }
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
  std::vector<double> ms_;
  std::chrono::steady_clock::time_point start_;
};

}  // namespace aq::bench
