#pragma once

#include "brio/Root.h"
#include "engine/host/Purchases.h"

namespace plugins {

/// In-app purchases. Wrap each callback in `Scope::guard`.
class Store : public brio::Plugin {
public:
    static constexpr std::string_view name = "Store";

    struct Result {
        bool success = false;
        engine::Transaction transaction;
    };
    using Listener = std::function<void(const Result&)>;

    explicit Store(brio::Root& root) : root_(root), scope_(root.scope) {}

    /// Buys under the activity indicator, and tells the player of a failure. In the simulator it succeeds at once.
    void purchase(const std::string& productId, Listener callback);
    /// Only on Android, and once the store's saves are on the disk.
    void consumePurchase(const std::string& productId);
    /// Calls back for each product that the player owns. Nothing happens in the simulator.
    void restore(Listener callback);

private:
    brio::Root& root_;
    engine::Scope scope_;
};

} // namespace plugins
