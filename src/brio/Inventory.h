#pragma once

#include "brio/bus/Record.h"

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <variant>

namespace brio {

class Dispatcher;
class Events;

/// An amount, or whether a single thing is held.
using Counter = std::variant<double, bool>;

struct InventoryChange {
    enum class Kind { added, subtracted, removed };

    std::string_view target;
    Kind value;
    Counter quantity;
    /// The amount that was given; never with `removed`.
    std::optional<double> delta;
};

inline constexpr Message<InventoryChange> inventoryChanged{"inventory"};

inline constexpr struct InventoryNamespace {
    static constexpr std::string_view name = "inventory_event";
    Phase<> add{name, "add"};
    Phase<> remove{name, "remove"};
} INVENTORY;

/// Named counters, kept in memory, that announce every change as `inventoryChanged`.
class Inventory {
public:
    using Counters = std::map<std::string, Counter, std::less<>>;

    Inventory(Events& events, Dispatcher& dispatcher);

    /// A negative amount is reported as removed. With `set`, the amount becomes the score.
    void score(double amount = 1, bool set = false);
    void addLife(double count = 1) { add("lives", count); }
    void loseLife(double count = 1) { remove("lives", count); }

    /// Without an amount, a new counter is a single thing and a number changes by 1.
    void add(std::string_view name, std::optional<double> amount = {}, bool set = false);
    void subtract(std::string_view name, std::optional<double> amount = {}, bool set = false);
    /// Without an amount, all of it.
    void remove(std::string_view name, std::optional<double> amount = {});

    /// 0 for a counter that doesn't exist or holds false.
    Counter get(std::string_view name) const;
    /// The live counters, until the next `reset`.
    std::shared_ptr<Counters> get() const { return counters_; }
    Counter getLives() const { return get("lives"); }
    Counter getScore() const { return get("score"); }
    void reset() { counters_ = std::make_shared<Counters>(); }

private:
    /// A counter that doesn't exist starts as `initial`.
    Counter& counter(std::string_view name, Counter initial = 0.0);

    Dispatcher& dispatcher_;
    std::shared_ptr<Counters> counters_ = std::make_shared<Counters>();
};

} // namespace brio
