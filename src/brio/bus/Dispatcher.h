#pragma once

#include "brio/bus/Record.h"
#include "brio/vocabulary.h"

#include <map>

namespace brio {

class Events;
class Print;
struct ScreenMetrics;

/// The bus. A message is delivered before `send` returns, to the newest subscriber first. A listener that throws is
/// reported, and the others still hear it. One that is added during a delivery waits for the next message, and one
/// that ends during a delivery is not called.
class Dispatcher {
public:
    using Listener = std::function<void(const Record&)>;

    Dispatcher(engine::Display& display, const ScreenMetrics& screen, const Events& events, const Print& print)
        : display_(display), screen_(screen), events_(events), print_(print) {}

    /// Throws for a phase that was never registered.
    template <class Payload>
    void send(const Phase<Payload>& phase, const std::type_identity_t<Payload>& payload = {}) {
        deliver({phase, {}, {}, &payload});
    }

    /// Hears one phase, or one plain message. The listener takes the payload or nothing.
    template <class Payload, class Function>
    Handle subscribe(Scope& scope, const Phase<Payload>& phase, Function listener) {
        return subscribe(scope, phase.name, [phase, listener = std::move(listener)](const Record& record) mutable {
            if (const Payload* payload = record.as(phase)) {
                if constexpr (std::is_invocable_v<Function, const Payload&>)
                    listener(*payload);
                else
                    listener();
            }
        });
    }
    /// Hears every phase under a namespace's `name`.
    Handle subscribe(Scope& scope, std::string_view name, Listener listener);
    static void unsubscribe(const Handle& subscription) { subscription.cancel(); }

    /// Puts the touch blocker in front of everything on the stage.
    void killTouches();
    void allowTouches();
    /// Lets touches within the object's bounds past the blocker, until it is next raised or lowered.
    void allowTouchFrom(const Ref<DisplayObject>& object) { passThrough_.push_back(object); }
    bool blocksTouches() const { return blocker_ != nullptr; }

private:
    struct Subscription : engine::Task {
        explicit Subscription(Listener listener) : Task(Kind::listener), listener(std::move(listener)) {}
        Listener listener;
    };

    void deliver(Record record);
    bool killTouch(const Touch& touch);

    engine::Display& display_;
    const ScreenMetrics& screen_;
    const Events& events_;
    const Print& print_;
    std::map<std::string, engine::TaskList<Subscription>, std::less<>> lists_;
    Duration pauseTime_{};
    Ref<Shape> blocker_;
    std::vector<Ref<DisplayObject>> passThrough_;
};

} // namespace brio
