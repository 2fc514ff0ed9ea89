/*
 * Reads the weighted contents of a chest and refuses an empty table.
 */
#include "game/data/TreasureTable.h"

namespace game {

Treasure Treasure::read(const Field& field) {
    // Checked apart, since a range includes its ends and would let 0 pass.
    field["chance"].require(field["chance"].number() > 0, "must be above 0");
    return {field["chance"].number(), field["type"].text(), field["value"].whole(0, 100'000)};
}

TreasureTable TreasureTable::read(const Field& file) {
    TreasureTable table{file["treasure"].listOf<Treasure>()};
    file["treasure"].require(!table.treasure.empty(), "can't be empty");
    return table;
}

} // namespace game
