#include "game/scene/logoSplash.h"

namespace game {

void logoSplash::enter(const SceneParameters&) {
    fitHeight(*stage().get("logo"), 250);
    for (const char* element : {"logo", "copyright"})
        scope().to(*stage().get(element), {.time = 300ms, .delay = 200ms, .alpha = 1});
}

} // namespace game
