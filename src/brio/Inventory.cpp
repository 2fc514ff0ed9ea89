/*
 * Changes named counters and tells the dispatcher about each change. The public methods find or
 * create the counter, alter it in place and only then send the message, so listeners get the new
 * quantity. A counter is a number or a flag, and the kind it already has decides what a change
 * does to it.
 */
#include "brio/Inventory.h"

#include "brio/bus/Dispatcher.h"
#include "brio/bus/Events.h"

namespace brio {

using enum InventoryChange::Kind;

namespace {

/// A single thing becomes `held` instead.
void change(Counter& counter, double amount, bool held) {
    if (double* number = std::get_if<double>(&counter))
        *number += amount;
    else
        counter = held;
}

} // namespace

Inventory::Inventory(Events& events, Dispatcher& dispatcher) : dispatcher_(dispatcher) {
    events(INVENTORY);
}

// A score of -5 arrives in `remove` as 5, which negates it again.
void Inventory::score(double amount, bool set) {
    if (set || amount >= 0)
        add("score", amount, set);
    else
        remove("score", -amount);
}

void Inventory::add(std::string_view name, std::optional<double> amount, bool set) {
    // The initial value matters only for a new name. An existing counter keeps its kind, unless
    // `set` puts a number in its place.
    Counter& held = counter(name, amount ? Counter(0.0) : Counter(false));
    if (set && amount)
        held = *amount;
    else
        change(held, amount.value_or(1), true);
    dispatcher_.send(inventoryChanged, {name, added, held, amount});
}

void Inventory::subtract(std::string_view name, std::optional<double> amount, bool set) {
    // A new counter starts at 0 here, so subtracting without an amount leaves -1.
    Counter& held = counter(name);
    if (set && amount)
        held = *amount;
    else
        change(held, -amount.value_or(1), false);
    dispatcher_.send(inventoryChanged, {name, subtracted, held, amount});
}

void Inventory::remove(std::string_view name, std::optional<double> amount) {
    Counter& held = counter(name);
    if (!amount && std::holds_alternative<double>(held))
        held = 0.0;
    else
        change(held, -amount.value_or(0), false);
    dispatcher_.send(inventoryChanged, {name, removed, held});
}

Counter Inventory::get(std::string_view name) const {
    const auto found = counters_->find(name);
    return found == counters_->end() || found->second == Counter(false) ? Counter(0.0) : found->second;
}

Counter& Inventory::counter(std::string_view name, Counter initial) {
    // `emplace` leaves an existing entry as it is and returns that one.
    return counters_->emplace(name, initial).first->second;
}

} // namespace brio
