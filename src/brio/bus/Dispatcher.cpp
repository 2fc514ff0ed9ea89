/*
 * Keeps a list of subscriptions under each namespace or message name, and a transparent shape that
 * holds touches back from the stage. Sending checks the phase, finds the list by name, stamps the
 * record with the time and calls the listeners; the choice of a single phase happens later, in the
 * listener that the subscribe template wraps. The blocker lives from killTouches to allowTouches,
 * and both calls empty the list of objects that touches may still reach.
 */
#include "brio/bus/Dispatcher.h"

#include "brio/Print.h"
#include "brio/ScreenMetrics.h"
#include "brio/bus/Events.h"
#include "brio/bus/namespaces.h"
#include "engine/display/Display.h"
#include "engine/time/Scheduler.h"

#include <fmt/core.h>

namespace brio {

Handle Dispatcher::subscribe(Scope& scope, std::string_view name, Listener listener) {
    const auto subscription = std::make_shared<Subscription>(std::move(listener));
    lists_[std::string(name)].add(subscription);
    return scope.adopt(subscription);
}

void Dispatcher::deliver(Record record) {
    // A plain message has an empty phase and skips this check. It comes before the lookup, so an
    // unregistered phase throws even when nobody listens.
    if (!record.phase.empty() && !events_.has(record))
        throw std::logic_error(fmt::format("The phase {} of {} isn't registered", record.phase, record.name));
    const auto list = lists_.find(record.name);
    if (list == lists_.end())
        return;

    record.time = display_.scheduler().now();
    // A pause at 2 s and a resume at 5 s give the resume a deltaTime of 3 s.
    if (record.is(GAME_CLOCK.pause))
        pauseTime_ = record.time;
    else if (record.is(GAME_CLOCK.resume))
        record.deltaTime = record.time - std::exchange(pauseTime_, {});

    list->second.newestFirst([&](Subscription& subscription) {
        try {
            subscription.listener(record);
        } catch (const std::exception& error) {
            display_.scheduler().log().countFault();
            print_(fmt::format("Loop Error in namespace: {}", record.name));
            print_(error.what());
        }
    });
}

void Dispatcher::killTouches() {
    if (!blocker_) {
        blocker_ = display_.make<Shape>(display_, screen_.screenSize());
        blocker_->setAnchor({0, 0});
        blocker_->setPosition(screen_.screenLeft, screen_.screenTop);
        blocker_->fillColor = {0, 0, 0, 0};
        blocker_->isHitTestable = true;
        blocker_->onTouch(blocker_->scope(), [this](const Touch& touch) { return killTouch(touch); });
    }
    // A second call keeps the blocker but raises it again, over whatever was put in front
    // meanwhile.
    blocker_->toFront();
    passThrough_.clear();
}

void Dispatcher::allowTouches() {
    // The member is already null when remove runs, so blocksTouches answers false from then on.
    if (blocker_)
        std::exchange(blocker_, nullptr)->remove();
    passThrough_.clear();
}

bool Dispatcher::killTouch(const Touch& touch) {
    // Removed objects go first, so that their bounds are not consulted. With an empty list none_of
    // is true, and the touch is held.
    std::erase_if(passThrough_, [](const auto& object) { return object->isRemoved(); });
    return std::ranges::none_of(passThrough_,
                                [&](const auto& object) { return object->contentBounds().contains(touch.position); });
}

} // namespace brio
