/*
 * Ends a visit's scope first, then removes the outside objects, which are held weakly so that
 * registering doesn't keep them alive.
 */
#include "plugins/Stage/Scene.h"

namespace plugins {

void Scene::removeWithScene(const Ref<DisplayObject>& object) {
    std::erase_if(outsiders_, [](const auto& outsider) { return outsider.expired(); });
    outsiders_.push_back(object);
}

void Scene::end() {
    scope_.end();
    for (const auto& outsider : outsiders_)
        if (const auto object = outsider.lock())
            object->remove();
}

} // namespace plugins
