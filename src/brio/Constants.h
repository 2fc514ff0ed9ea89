#pragma once

#include <any>
#include <map>
#include <optional>
#include <string>
#include <variant>

namespace brio {

/// A record or a list, as the value of a constant.
struct Table {
    std::any content;
};

using Constant = std::variant<bool, double, std::string, Table>;

/// Named values that can be added but not changed. Only `false` may be written over.
class WriteOnceTable {
public:
    using Entries = std::map<std::string, Constant, std::less<>>;

    explicit WriteOnceTable(Entries entries = {}) : entries_(std::move(entries)) {}

    /// Throws when the key is set.
    void write(const std::string& key, Constant value);
    const Constant* find(std::string_view key) const;
    const Entries& entries() const { return entries_; }
    std::string toText() const;

private:
    Entries entries_;
};

/// A number that the game overrides as it goes.
struct Tunable {
    std::string_view key;
    double initial;
};

class Print;

/// The game's tuning values by name: guarded constants, with overrides in front of them.
class Constants {
public:
    /// Upper-cases the key, and throws when it is set. A key that has an override writes to that instead.
    void write(std::string_view key, Constant value);
    /// Unguarded, and under exactly that key. No value takes the override away.
    void override(std::string_view key, std::optional<Constant> value);
    void override(const Tunable& tunable, double value) { override(tunable.key, Constant(value)); }

    /// Under exactly that key.
    const Constant* find(std::string_view key) const;
    template <class T>
    const T* find(std::string_view key) const {
        return std::get_if<T>(find(key));
    }
    double operator[](const Tunable& tunable) const;

    /// Prints the guarded constants, and returns a heading for them.
    std::string list(const Print& print) const;

private:
    WriteOnceTable guarded_;
    WriteOnceTable::Entries overrides_;
};

} // namespace brio
