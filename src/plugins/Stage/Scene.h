#pragma once

#include "brio/Root.h"

namespace plugins {

using namespace vocabulary;

/// One visit to a scene. It is made afresh before its layout is built, hears `STAGE` from then on, and ends, with
/// its scope, when its display group has been removed.
class Scene {
public:
    using TouchHandler = std::function<bool(DisplayObject&, const Touch&)>;
    /// Makes something the delegate of an element, in whatever way the element's controller takes one.
    using DelegateBinder = std::function<void(DisplayObject&)>;

    explicit Scene(brio::Root& root) : scope_(root.scope) {}
    virtual ~Scene() = default;

    Scope& scope() { return scope_; }

    // What the layout's `touch` and `delegate` fields may name. The constructor fills them.
    brio::Registry<TouchHandler> touchHandlers;
    brio::Registry<DelegateBinder> delegates;

    /// Lets an object that stands outside the scene's group be removed with it.
    void removeWithScene(const Ref<DisplayObject>& object);
    /// Called by the composer.
    void end();

private:
    Scope scope_;
    std::vector<std::weak_ptr<DisplayObject>> outsiders_;
};

} // namespace plugins
