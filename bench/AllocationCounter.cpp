#include "AllocationCounter.h"

namespace {

thread_local std::size_t allocations = 0;

} // namespace

// The linker sends this program's own calls of `operator new`, by its mangled name, through here.
void* realNew(std::size_t bytes) asm("__real__Znwm");
void* countingNew(std::size_t bytes) asm("__wrap__Znwm");

void* countingNew(std::size_t bytes) {
    ++allocations;
    return realNew(bytes);
}

namespace bench {

AllocationCounter::AllocationCounter() : start_(allocations) {}

std::size_t AllocationCounter::count() const {
    return allocations - start_;
}

void AllocationCounter::report(benchmark::State& state) const {
    const auto total = static_cast<double>(count());
    state.counters["allocations"] = {total, benchmark::Counter::kAvgIterations};
}

} // namespace bench
