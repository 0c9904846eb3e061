#pragma once
// Every heap allocation the process makes, counted, so frame benchmarks can show how many a
// steady frame makes.
#include <cstdint>

namespace aq::bench {
uint64_t Allocations();
}  // namespace aq::bench
