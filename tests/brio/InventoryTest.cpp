/*
 * Drives the inventory through a table of changes and compares what each announces with the
 * expected target, value, quantity and delta. The steps share one inventory, so their order
 * counts: the score goes 1, 20, 15. One subscriber keeps the latest change in `last`, which every
 * step must overwrite. A reset then ends the test.
 */
#include "brio/Inventory.h"

#include "support/TestFramework.h"

#include <gmock/gmock.h>

namespace brio {
namespace {

TEST(Inventory, AnnouncesEveryChange) {
    support::TestFramework test;
    // Has to come before the first call of `inventory()`, since it shows that the event isn't
    // registered until then.
    EXPECT_FALSE(test.root.events.has(INVENTORY.add));
    Inventory& inventory = test.root.inventory();
    std::optional<InventoryChange> last;
    test.root.dispatcher.subscribe(test.scope, inventoryChanged, [&](const InventoryChange& change) { last = change; });

    using enum InventoryChange::Kind;
    const std::pair<Callback, InventoryChange> steps[] = {
        {[&] { inventory.score(); }, {"score", added, 1.0, 1}},
        {[&] { inventory.score(20, true); }, {"score", added, 20.0, 20}},
        {[&] { inventory.score(-5); }, {"score", removed, 15.0}},
        {[&] { inventory.add("key"); }, {"key", added, true}},
        {[&] { inventory.remove("key"); }, {"key", removed, false}},
        {[&] { inventory.addLife(4); }, {"lives", added, 4.0, 4}},
        {[&] { inventory.loseLife(); }, {"lives", removed, 3.0}},
        {[&] { inventory.remove("lives"); }, {"lives", removed, 0.0}},
        {[&] { inventory.subtract("votes", 3); }, {"votes", subtracted, -3.0, 3}},
    };
    for (const auto& [change, news] : steps) {
        change();
        EXPECT_THAT(*last, testing::FieldsAre(news.target, news.value, news.quantity, news.delta));
    }
    EXPECT_EQ(inventory.get("key"), Counter(0.0));

    // The table fetched before the reset must still hold 15 afterwards, so a reset may not empty
    // tables already handed out.
    const auto before = inventory.get();
    inventory.reset();
    EXPECT_EQ(inventory.getScore(), Counter(0.0));
    EXPECT_EQ(before->at("score"), Counter(15.0));
}

} // namespace
} // namespace brio
