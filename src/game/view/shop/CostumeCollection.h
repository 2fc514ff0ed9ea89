#pragma once

#include "game/view/shop/CostumeRow.h"

namespace game {

/// Every costume of every hero: in colour, locked or secret. It starts on the chosen one.
class CostumeCollection : public CostumeRow {
public:
    struct Collection {
        /// "2/6 COLLECTED".
        std::string txt;
        int collected = 0;
    };

    explicit CostumeCollection(Root& root);

    /// How many of the selected hero's costumes are unlocked.
    Collection getCollection() const;
    /// How many of all costumes are: "14%".
    std::string getPercentage() const;

    bool saveSelected() override;
    /// Shows the selected costume in colour.
    void openCostume();
    /// Unlocks the selected costume, and makes it the player's look.
    void buyCostume();

private:
    const brio::Atlas regular_;
};

} // namespace game
