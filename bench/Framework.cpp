/*
 * Times one message sent to many subscribers and one frame emitted to many loop entries, and
 * reports the allocations of each iteration.
 */
#include "AllocationCounter.h"
#include "brio/bus/namespaces.h"
#include "support/TestFramework.h"

namespace {

void Send(benchmark::State& state) {
    support::TestFramework test;
    int heard = 0;
    for (int i = 0; i < state.range(); ++i)
        test.root.dispatcher.subscribe(test.scope, brio::DATA.save, [&] { ++heard; });
    // Counting starts once the subscriptions exist, so that their own allocations stay out of the
    // result.
    const bench::AllocationCounter allocations;
    for ([[maybe_unused]] const auto iteration : state)
        test.root.dispatcher.send(brio::DATA.save, {"file"});
    allocations.report(state);
}
BENCHMARK(Send)->Arg(20);

void LoopFrame(benchmark::State& state) {
    support::TestFramework test;
    int runs = 0;
    // With 20 entries, each of the two groups gets ten.
    for (int i = 0; i < state.range(); ++i)
        test.root.loop.start(
            test.scope, [&] { ++runs; }, i % 2 == 0 ? "game" : "menu");
    const bench::AllocationCounter allocations;
    for ([[maybe_unused]] const auto iteration : state)
        test.runtime.enterFrame.emit();
    allocations.report(state);
}
BENCHMARK(LoopFrame)->Arg(20);

} // namespace
