#pragma once

#include "game/view/View.h"

namespace game {

/// The United States, with every state beyond rank 1 in the colour of its rank.
class CampaignMap : public View {
public:
    explicit CampaignMap(Root& root);
};

} // namespace game
