/*
 * Reads "credits" in order, giving each entry a slot first, so that one without a name stays
 * empty.
 */
#include "game/data/Credits.h"

namespace game {

Credits Credits::read(const Field& file) {
    Credits list;
    for (const Field& entry : file["credits"].list()) {
        auto& credit = list.credits.emplace_back();
        if (const auto name = entry.find("name"))
            credit = {name->text(), entry["title"].text()};
    }
    return list;
}

} // namespace game
