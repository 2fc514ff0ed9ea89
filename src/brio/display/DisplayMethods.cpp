/*
 * Attaches named functions to display objects as they are created, and turns raw touches into
 * button phases. Injections are kept in a list, which is replayed in order on each new object; the
 * results live in a component on the object itself. That is why calling a method needs no instance
 * of the class, and why objects made before an injection don't have it.
 */
#include "brio/display/DisplayMethods.h"

#include "engine/display/Display.h"

#include <map>

namespace brio {

namespace {

struct Injected : engine::Component {
    std::map<std::string, DisplayMethods::Method, std::less<>> methods;
};

} // namespace

// The callback uses `this`, so it is tied to `scope_`, which is declared last and therefore
// destroyed before the injections it reads.
DisplayMethods::DisplayMethods(engine::Display& display) : scope_(display.scheduler()) {
    display.created.connect(scope_, [this](DisplayObject& object) { apply(object); });
}

// An empty method is refused because `apply` takes an empty entry to mean that the name was
// unused.
void DisplayMethods::injectDisplayMethod(std::string name, Method method, bool init) {
    if (!method)
        throw std::invalid_argument("Please pass a method to inject");
    injections_.push_back({std::move(name), std::move(method), init});
}

void DisplayMethods::apply(DisplayObject& object) const {
    if (injections_.empty())
        return;
    auto& methods = object.attach<Injected>().methods;
    for (const auto& [name, method, init] : injections_) {
        // Only one predecessor is kept. Injecting f, g and h under "tap" leaves h as "tap" and g
        // as "cachedtap", while f is gone.
        if (Method replaced = std::exchange(methods[name], method))
            methods["cached" + name] = std::move(replaced);
        if (init)
            method(object);
    }
}

bool DisplayMethods::call(DisplayObject& object, std::string_view name) {
    const Injected* injected = object.component<Injected>();
    if (!injected || !injected->methods.contains(name))
        return false;
    injected->methods.find(name)->second(object);
    return true;
}

// The handler hears of crossings, not of every move: landing, sliding out, moving on outside and
// sliding back in give began, leave and enter. The object is captured by reference and must
// outlive the listener.
Handle DisplayMethods::addButtonListener(Scope& scope, DisplayObject& object,
                                         std::function<void(ButtonPhase)> handler) {
    return object.onTouch(
        scope, [&object, handler = std::move(handler), wasInside = false](const Touch& touch) mutable {
            const bool inside = object.contentBounds().contains(touch.position);
            if (touch.phase == Touch::Phase::began) {
                object.setStageFocus(touch.id);
                handler(ButtonPhase::began);
            } else if (touch.phase == Touch::Phase::moved && object.isFocus() && inside != wasInside) {
                handler(inside ? ButtonPhase::enter : ButtonPhase::leave);
            } else if (touch.phase == Touch::Phase::ended) {
                if (inside && object.isFocus())
                    handler(ButtonPhase::ended);
                // Focus is given up on a lift outside too, though the handler isn't told.
                object.removeStageFocus();
            }
            wasInside = inside;
        });
}

} // namespace brio
