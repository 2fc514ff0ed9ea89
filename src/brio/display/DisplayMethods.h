#pragma once

#include "brio/vocabulary.h"

namespace brio {

enum class ButtonPhase { began, enter, leave, ended };

/// What display objects can do beyond the fades, focus and touch listeners that each has of its own.
class DisplayMethods {
public:
    using Method = std::function<void(DisplayObject&)>;

    explicit DisplayMethods(engine::Display& display);

    /// Gives every object made from now on a method of that name. With `init`, it is called on each at once.
    void injectDisplayMethod(std::string name, Method method, bool init = false);
    /// Returns false when the object has no such method. Of two with one name, the later is called, and the one it
    /// replaced is "cached" followed by the name.
    static bool call(DisplayObject& object, std::string_view name);

    /// Follows a finger that lands on the object as it leaves and enters. "ended" comes only for a lift inside.
    static Handle addButtonListener(Scope& scope, DisplayObject& object, std::function<void(ButtonPhase)> handler);

private:
    struct Injection {
        std::string name;
        Method method;
        bool init;
    };

    void apply(DisplayObject& object) const;

    std::vector<Injection> injections_;
    Scope scope_;
};

} // namespace brio
