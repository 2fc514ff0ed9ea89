#pragma once

#include <functional>
#include <string>

namespace engine {

struct Transaction {
    enum class State { purchased, restored, cancelled, failed };

    State state = State::failed;
    std::string productIdentifier;
    /// Why it failed, in words for the player.
    std::string error;
};

/// The in-app purchases of the store that the build is made for.
class Purchases {
public:
    using Listener = std::function<void(const Transaction&)>;

    virtual ~Purchases() = default;

    /// Answers exactly once.
    virtual void purchase(const std::string& product, Listener onResult) = 0;
    /// Gives up an owned product: it can be bought again, and is no longer restored.
    virtual void consume(const std::string& product) = 0;
    /// Answers once for each product that the player owns, so perhaps never.
    virtual void restore(Listener onEach) = 0;
    /// The price as the player's store writes it. There is no answer when the store doesn't know.
    virtual void loadPrice(const std::string& product, std::function<void(const std::string& price)> onPrice) = 0;
};

} // namespace engine
