/*
 * Looks at the game from outside, as a player would: which objects show, what texts read and which
 * buttons can be pressed. All of it rests on `walk`, which goes through the stage and then the
 * overlay, parents before their children, and leaves out what lies outside the screen. Nothing
 * here steps the game, but asking for the session's runtime or app launches it if it isn't there
 * yet.
 */
#include "drive/inspect.h"

#include "brio/display/BitmapText.h"
#include "drive/Session.h"
#include "engine/display/Text.h"
#include "game/App.h"
#include "game/controller/Button.h"
#include "plugins/Stage/Stage.h"

#include <nlohmann/json.hpp>

namespace drive {

using namespace engine;

namespace {

/// Calls `visit` for each shown object, and goes on into a group if it returns true.
template <class Visit>
void walk(const Group& group, const Rect& clip, const Visit& visit) {
    for (const auto& child : group.children()) {
        // An object that isn't shown but can still be hit is kept, because it can take touches.
        // Callers that want only what is seen must check `isShown` themselves.
        if (!child->isShown() && !child->isHitTestable)
            continue;
        const Rect bounds = child->contentBounds();
        // Skipping a child skips everything in it as well.
        if (!bounds.overlaps(clip) || !visit(*child))
            continue;
        // A container narrows the clip to its own bounds for what is inside it; another group
        // passes the clip on unchanged.
        if (const auto* inner = dynamic_cast<const Group*>(child.get()))
            walk(*inner, dynamic_cast<const Container*>(inner) ? clip.intersected(bounds) : clip, visit);
    }
}

template <class Visit>
void walk(Session& session, const Visit& visit) {
    const Display& display = session.runtime().display;
    walk(display.stage(), display.screen(), visit);
    walk(display.overlay(), display.screen(), visit);
}

bool isWithin(const DisplayObject& object, const DisplayObject& around) {
    return &object == &around || (object.parent() && isWithin(*object.parent(), around));
}

// In the overlay, a button is whatever has a touch listener and a name. Elsewhere it needs a
// `Button` component that has a delegate or something to report.
bool isEnabledButton(const DisplayObject& object) {
    if (isWithin(object, object.display().overlay()))
        return !object.touch.empty() && !object.name.empty();
    const auto* button = object.component<game::Button>();
    return button && (button->delegate || !button->reports.empty());
}

// The first listener at the touch point must be the object or something inside it. If another
// object comes first there, or nothing listens, the button counts as covered.
bool isUncovered(const DisplayObject& object) {
    const auto listeners = object.display().input().listenersAt(touchPoint(object));
    return !listeners.empty() && isWithin(*listeners.front(), object);
}

} // namespace

const std::string* textOf(const DisplayObject& object) {
    if (const auto* text = dynamic_cast<const Text*>(&object))
        return &text->text();
    if (const auto* paragraph = dynamic_cast<const brio::Paragraph*>(&object))
        return &paragraph->text();
    if (const auto* bitmapText = dynamic_cast<const brio::BitmapText*>(&object))
        return &bitmapText->text();
    return nullptr;
}

std::string sceneName(Session& session) {
    const auto& scene = session.app().root.Stage().getCurrentScene();
    return scene ? scene->sceneName : "";
}

// The comma expression adds the object and then returns true, so the walk enters every group.
std::vector<DisplayObject*> shownObjects(Session& session) {
    std::vector<DisplayObject*> objects;
    walk(session, [&](DisplayObject& object) { return objects.push_back(&object), true; });
    return objects;
}

DisplayObject* findShown(Session& session, std::string_view name) {
    const auto objects = shownObjects(session);
    // Searches from the end, so of several objects with one name the last one walked is found, and
    // one in the overlay wins over one on the stage.
    const auto found = std::ranges::find(objects.rbegin(), objects.rend(), name, &DisplayObject::name);
    return found == objects.rend() ? nullptr : *found;
}

// The middle of the part that is on the screen. An object from x 300 to 500 on a screen 400 wide
// is touched at 350, not at its edge-bound centre of 400.
Point touchPoint(const DisplayObject& object) {
    return object.contentBounds().intersected(object.display().screen()).center();
}

std::vector<DisplayObject*> visibleTextObjects(Session& session) {
    std::vector<DisplayObject*> texts;
    walk(session, [&](DisplayObject& object) {
        const std::string* text = textOf(object);
        if (text && !text->empty() && object.isShown())
            texts.push_back(&object);
        // A text isn't entered, so any texts inside it aren't listed a second time.
        return !text;
    });
    return texts;
}

std::vector<std::string> visibleTexts(Session& session) {
    std::vector<std::string> texts;
    // Line breaks become spaces, so a condition written on one script line can match a text that
    // has several.
    for (const DisplayObject* object : visibleTextObjects(session))
        std::ranges::replace(texts.emplace_back(*textOf(*object)), '\n', ' ');
    // A text and its shadow read as one.
    texts.erase(std::unique(texts.begin(), texts.end()), texts.end());
    return texts;
}

std::vector<DisplayObject*> liveButtons(Session& session) {
    auto buttons = shownObjects(session);
    std::erase_if(buttons, [](const auto* object) { return !isEnabledButton(*object) || !isUncovered(*object); });
    return buttons;
}

// Buttons without a name are live too, but a script couldn't ask for them, so they are left out.
std::vector<std::string> liveButtonNames(Session& session) {
    std::vector<std::string> names;
    for (const DisplayObject* button : liveButtons(session))
        if (!button->name.empty())
            names.push_back(button->name);
    return names;
}

Json state(Session& session) {
    const Runtime& runtime = session.runtime();
    // Each inner pair starts with a string, which is what makes the JSON library build objects
    // here instead of arrays.
    return {{"scene", sceneName(session)},
            {"texts", visibleTexts(session)},
            {"buttons", liveButtonNames(session)},
            {"store", session.app().root.data.persisted()},
            {"live",
             {{"objects", runtime.display.objectCount()},
              {"timers", runtime.scheduler.active(Task::Kind::timer)},
              {"transitions", runtime.scheduler.active(Task::Kind::transition)},
              {"listeners", runtime.scheduler.active(Task::Kind::listener)},
              {"bodies", runtime.physics.bodyCount()},
              {"textureBytes", runtime.assets.textureBytes()}}}};
}

} // namespace drive
