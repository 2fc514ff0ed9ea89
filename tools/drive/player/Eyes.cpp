/*
 * Reads the current scene's direct children and boils them down to a Sight. Elements are matched
 * with their positions in the previous look, and the difference becomes a speed, by which
 * noteMotion picks out the walkers and the drop. An element seen for the first time has no speed
 * yet, so it can set bonusMode but is not reported before its second look.
 */
#include "drive/player/Eyes.h"

#include "drive/Session.h"
#include "game/App.h"
#include "game/scene/gameScene/Element.h"
#include "game/view/popups/TutorialPopup.h"
#include "plugins/Stage/SceneGroup.h"
#include "plugins/Stage/Stage.h"

namespace drive {

using namespace engine;
using game::Element;

namespace {

/// So much of a thing must show before it can be told from another.
constexpr float leastGlimpse = 40;
constexpr float figureHeight = 350 * game::AVATAR_SCALE;

bool hasHalo(const Element& walker) {
    return std::ranges::any_of(walker.children(), [](const auto& part) { return part->name == "halo"; });
}

// A drop must be within 1 unit of the middle, fall straight and still be above the heads. That
// last rule leaves it some way to fall, and Player divides by the time this takes. If several
// qualify, the last child wins.
void noteMotion(Sight& sight, const Ref<Element>& element, Point velocity, const Rect& screen) {
    const Rect bounds = element->contentBounds();
    const float x = element->x - screen.center().x;
    if (element->type == Element::Type::candidate) {
        if (velocity.x != 0 && bounds.overlaps(screen))
            sight.walkers.push_back({hasHalo(*element), x, velocity.x});
    } else if (std::abs(x) < 1 && velocity.x == 0 && velocity.y > 0 && bounds.bottom > screen.top + leastGlimpse &&
               bounds.bottom < sight.headY) {
        sight.drop = {element, element->type == Element::Type::debris, bounds.bottom, velocity.y};
    }
}

} // namespace

Sight Eyes::look() {
    game::Root& root = session_.app().root;
    const Rect& screen = root.runtime.display.screen();
    Sight sight{.headY = screen.bottom - game::GROUND_SIZE * screen.height() - figureHeight};
    const auto& scene = root.Stage().getCurrentScene();
    if (!scene)
        return sight;

    // Starting an empty map forgets what isn't shown in this step, so an object that comes back
    // has no speed at first instead of a false jump.
    const auto before = std::exchange(lastSeen_, {});
    for (const auto& child : scene->children()) {
        if (!child->isShown())
            continue;
        if (dynamic_cast<const game::TutorialPopup*>(child.get()))
            sight.tutorialCard = true;
        else if (child->name == "zoneLine")
            sight.zoneY = child->y;
        else if (const auto element = std::dynamic_pointer_cast<Element>(child)) {
            sight.bonusMode |= element->type == Element::Type::candidate;
            lastSeen_[child] = child->position();
            if (const auto last = before.find(child); last != before.end())
                noteMotion(sight, element,
                           (child->position() - last->second) * static_cast<float>(std::chrono::seconds(1) / frameTime),
                           screen);
        }
    }
    return sight;
}

} // namespace drive
