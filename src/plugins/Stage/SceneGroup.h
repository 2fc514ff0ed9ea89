#pragma once

#include "brio/ScreenMetrics.h"
#include "brio/vocabulary.h"

#include <map>

namespace plugins {

using namespace vocabulary;

/// Keeps its children in the order of the `z` they had when the last of them was inserted.
class SortedGroup : public Group {
public:
    using Group::Group;

protected:
    void childInserted(DisplayObject&) override { sortByZ(); }
};

/// The display group of a scene, and its collection: the layout's elements, and whatever else was inserted under a
/// name that was free.
class SceneGroup : public SortedGroup {
public:
    SceneGroup(engine::Display& display, const brio::ScreenMetrics& screen) : SortedGroup(display), screen_(screen) {}

    std::string sceneName;
    /// While false, the layout's `touch` handlers hear nothing, and their touches are consumed.
    bool allowTouch = true;

    /// Throws when the collection has no object of that name and kind.
    template <class T = DisplayObject>
    Ref<T> get(std::string_view element) const {
        if (auto found = std::dynamic_pointer_cast<T>(find(element)))
            return found;
        throw std::runtime_error("The scene has no fitting element named " + std::string(element));
    }
    Ref<DisplayObject> find(std::string_view element) const;
    /// Adds an element to the collection, wherever in the tree it stands, unless its name is taken.
    void collect(DisplayObject& element);

    /// Moves an object to another layer at once.
    void setZ(DisplayObject& object, float layer);
    /// Places the elements that are given in fractions of the screen.
    void orientation(bool isDefaultOrientation);

protected:
    void childInserted(DisplayObject& child) override;
    void childLeft(DisplayObject& child) override;
    void onRemove() override;

private:
    void orient(DisplayObject& object) const;

    const brio::ScreenMetrics& screen_;
    std::map<std::string, Ref<DisplayObject>, std::less<>> collection_;
    bool isDefaultOrientation_ = true;
};

} // namespace plugins
