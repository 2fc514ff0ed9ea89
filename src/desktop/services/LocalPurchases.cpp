/*
 * Plays a store: it asks the player, books the product in a set of owned ids and mirrors that set
 * in a ledger file. A purchase is answered from the dialog's callback, once the booking has
 * succeeded or failed, while restored products and the price are answered through the scheduler.
 * The set in memory is what restoring and consuming go by.
 */
#include "desktop/services/LocalPurchases.h"

#include "desktop/services/answerLater.h"
#include "desktop/services/overlay/Overlay.h"
#include "engine/Runtime.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

namespace desktop {

using engine::Transaction;

LocalPurchases::LocalPurchases(engine::Runtime& runtime, Overlay& overlay, engine::BackgroundWriter& writer)
    : overlay_(overlay), writer_(writer), ledger_(runtime, writer, "purchases"),
      price_(runtime.settings["desktop.price"]), scope_(runtime.scheduler) {
    ledger_.read([this](const engine::Json& saved) { owned_ = saved.get<std::set<std::string>>(); });
}

void LocalPurchases::purchase(const std::string& product, Listener onResult) {
    const engine::Alert question{
        .title = "Confirm Purchase",
        .message = fmt::format("Buy this item for {}?\nThis store is only pretend:\nno money is taken.", price_),
        .buttons = {"Cancel", "Buy"}};
    overlay_.showAlert(question, [this, product, onResult = std::move(onResult)](std::optional<int> button) {
        // Buttons count from 0, so 1 is Buy. Cancel, or a dialog closed without a button, gives a
        // cancelled transaction.
        const Transaction result = button == 1 ? book(product) : Transaction{Transaction::State::cancelled, product};
        if (onResult)
            onResult(result);
    });
}

Transaction LocalPurchases::book(const std::string& product) {
    // A product that is already owned isn't written again, but is still answered as purchased.
    if (owned_.insert(product).second && !ledger_.write(owned_)) {
        // Taking it back keeps the set in step with the ledger, so that a failed purchase can't be
        // restored later.
        owned_.erase(product);
        return {Transaction::State::failed, product, "The purchase couldn't be saved."};
    }
    // As a store's server would, it answers once the purchase is booked, so that the game unlocks nothing unpaid.
    writer_.wait();
    return {Transaction::State::purchased, product};
}

void LocalPurchases::consume(const std::string& product) {
    if (owned_.erase(product) > 0)
        ledger_.write(owned_);
}

void LocalPurchases::restore(Listener onEach) {
    // The listener is called once for each product, and not at all when nothing is owned. It is
    // copied, not moved, because every round needs it.
    for (const std::string& product : owned_)
        answerLater(scope_, onEach, Transaction{Transaction::State::restored, product});
}

// All products cost the same, so the id is ignored.
void LocalPurchases::loadPrice(const std::string&, std::function<void(const std::string&)> onPrice) {
    answerLater(scope_, std::move(onPrice), price_);
}

} // namespace desktop
