#pragma once

#include "game/Root.h"

namespace game {

/// A display group of this game, made with `root.make<T>(...)`. Its timers, transitions and subscriptions belong to
/// its `scope()`, and so end when it, or a group around it, is removed.
class View : public Group {
protected:
    explicit View(Root& root) : Group(root.runtime.display), root(root), W(root.screenWidth), H(root.screenHeight) {}

    /// The display helpers, inserting at the front of this view.
    brio::DisplayHelpers here() { return root.display.in(*this); }
    /// Makes another view at the front of this one.
    template <class T, class... Arguments>
    Ref<T> add(Arguments&&... arguments) {
        return here().make<T>(root, std::forward<Arguments>(arguments)...);
    }

    Root& root;
    /// The screen's width and height.
    const float W;
    const float H;
};

} // namespace game
