#pragma once

#include <algorithm>
#include <atomic>
#include <future>
#include <thread>
#include <vector>

namespace art {

/// The results of `work` for each item, in the items' order, worked out on all cores. Passes an exception on.
template <class Item, class Work>
auto mapInParallel(const std::vector<Item>& items, const Work& work) {
    std::vector<std::invoke_result_t<Work, const Item&>> results(items.size());
    std::atomic<std::size_t> next = 0;
    std::vector<std::future<void>> workers(
        std::min<std::size_t>(items.size(), std::max(1u, std::thread::hardware_concurrency())));
    for (auto& worker : workers)
        worker = std::async(std::launch::async, [&] {
            for (std::size_t i = next++; i < items.size(); i = next++)
                results[i] = work(items[i]);
        });
    for (auto& worker : workers)
        worker.get();
    return results;
}

} // namespace art
