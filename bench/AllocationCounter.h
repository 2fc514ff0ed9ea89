#pragma once

#include <benchmark/benchmark.h>

namespace bench {

/// Counts the heap allocations that our own code makes on this thread from now on. Those inside shared libraries,
/// the GL driver and the standard library's compiled parts among them, aren't seen.
class AllocationCounter {
public:
    AllocationCounter();

    std::size_t count() const;
    /// Adds the column "allocations", for each iteration.
    void report(benchmark::State& state) const;

private:
    std::size_t start_;
};

} // namespace bench
