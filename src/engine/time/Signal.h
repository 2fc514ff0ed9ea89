#pragma once

#include "engine/Log.h"
#include "engine/time/Scope.h"
#include "engine/time/TaskList.h"

#include <type_traits>

namespace engine {

template <class Signature>
class Signal;

/// An event with any number of listeners, called oldest first. One that throws is logged, and the others still run.
/// With a result of `bool`, `emit` tells whether any listener returned true.
template <class Result, class... Arguments>
class Signal<Result(Arguments...)> {
public:
    using Function = std::function<Result(Arguments...)>;

    Handle connect(Scope& scope, Function function) {
        const auto listener = std::make_shared<Listener>(std::move(function));
        listeners_.add(listener);
        return scope.adopt(listener);
    }

    Result emit(Arguments... arguments) {
        bool any = false;
        listeners_.oldestFirst([&](Listener& listener) {
            listener.log().protect("a listener", [&] {
                if constexpr (std::is_void_v<Result>)
                    listener.function(arguments...);
                else
                    any |= listener.function(arguments...);
            });
        });
        return static_cast<Result>(any);
    }

    bool empty() const { return listeners_.empty(); }
    void clear() { listeners_.clear(); }

private:
    struct Listener : Task {
        explicit Listener(Function function) : Task(Kind::listener), function(std::move(function)) {}
        Function function;
    };

    TaskList<Listener> listeners_;
};

} // namespace engine
