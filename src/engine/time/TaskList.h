#pragma once

#include <algorithm>
#include <memory>
#include <vector>

namespace engine {

/// Tasks in the order they were added, safe to change while they are being visited: a task added during a visit
/// waits for the next one, and a task cancelled during a visit is passed over.
template <class T>
class TaskList {
public:
    void add(std::shared_ptr<T> task) {
        if (tasks_.size() == tasks_.capacity())
            dropInactive();
        tasks_.push_back(std::move(task));
    }

    bool empty() const {
        return std::none_of(tasks_.begin(), tasks_.end(), [](const auto& task) { return task->isActive(); });
    }

    void clear() {
        for (const auto& task : tasks_)
            task->cancel();
        dropInactive();
    }

    template <class Visitor>
    void oldestFirst(Visitor&& visit) {
        const Visit guard(*this);
        for (std::size_t i = 0, count = tasks_.size(); i < count; ++i)
            if (T& task = *tasks_[i]; task.isActive())
                visit(task);
    }

    template <class Visitor>
    void newestFirst(Visitor&& visit) {
        const Visit guard(*this);
        for (std::size_t i = tasks_.size(); i-- > 0;)
            if (T& task = *tasks_[i]; task.isActive())
                visit(task);
    }

private:
    /// Keeps every task in its place, and alive, while any of them may be running.
    struct Visit {
        explicit Visit(TaskList& list) : list(list) { ++list.visits_; }
        ~Visit() {
            --list.visits_;
            list.dropInactive();
        }
        TaskList& list;
    };

    void dropInactive() {
        if (visits_ == 0)
            std::erase_if(tasks_, [](const auto& task) { return !task->isActive(); });
    }

    std::vector<std::shared_ptr<T>> tasks_;
    int visits_ = 0;
};

} // namespace engine
