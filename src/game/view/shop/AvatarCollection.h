#pragma once

#include "game/view/shop/CostumeRow.h"

namespace game {

/// Every hero in the everyday look, all of them free to wear. It starts on the chosen one.
class AvatarCollection : public CostumeRow {
public:
    explicit AvatarCollection(Root& root);
};

} // namespace game
