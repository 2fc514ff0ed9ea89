#include "game/data/BonusSettings.h"

namespace game {

BonusSettings BonusSettings::read(const Field& file) {
    constexpr int fastest = 5000;
    // The floor reaches one screen's width beyond either side.
    BonusSettings settings{static_cast<float>(file["border_offset"].number(0, 1)), file["min_speed"].whole(1, fastest)};
    settings.max_speed = file["max_speed"].whole(settings.min_speed, fastest);
    return settings;
}

} // namespace game
