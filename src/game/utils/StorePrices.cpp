/*
 * Keeps the store's price text for one costume, which stands for them all. A built-in text serves
 * until the first answer.
 */
#include "game/utils/StorePrices.h"

#include "brio/Root.h"
#include "engine/host/Purchases.h"
#include "engine/host/Services.h"

namespace game {

StorePrices::StorePrices(brio::Root& root) : root_(root), scope_(root.scope) {
    ask();
    root.runtime.system.connect(scope_, [this](engine::SystemEvent event) {
        // A question that went unanswered is asked again when the player returns.
        if (event == engine::SystemEvent::resume)
            ask();
    });
}

void StorePrices::ask() {
    root_.services.purchases.loadPrice("hustings_havoc_otmar_fenwick",
                                       scope_.guard([this](const std::string& price) { price_ = price; }));
}

} // namespace game
