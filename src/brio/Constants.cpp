/*
 * Keeps named values in two tables and looks them up through both. Guarded values refuse a second
 * write, while overrides change freely and hide a guarded value of the same key. Reading tries the
 * overrides first, and a tunable falls back on its own initial number.
 */
#include "brio/Constants.h"

#include "brio/Print.h"
#include "brio/strings.h"

#include <fmt/core.h>

namespace brio {

namespace {

std::string textOf(const Constant& value) {
    if (const auto* flag = std::get_if<bool>(&value))
        return *flag ? "true" : "false";
    if (const auto* number = std::get_if<double>(&value))
        return toText(*number);
    const auto* text = std::get_if<std::string>(&value);
    return text ? *text : "table";
}

const Constant* lookUp(const WriteOnceTable::Entries& entries, std::string_view key) {
    const auto found = entries.find(key);
    return found == entries.end() ? nullptr : &found->second;
}

} // namespace

void WriteOnceTable::write(const std::string& key, Constant value) {
    const Constant* old = find(key);
    // `old` is null for a new key, and `std::get_if` then gives null too, so the write goes ahead.
    // An old value of `false` also passes; `true`, numbers, texts and tables throw.
    if (const bool* flag = std::get_if<bool>(old); old && (!flag || *flag))
        throw std::logic_error(
            fmt::format("Attempting to change constant {} from {} to {}", key, textOf(*old), textOf(value)));
    entries_[key] = std::move(value);
}

const Constant* WriteOnceTable::find(std::string_view key) const {
    return lookUp(entries_, key);
}

std::string WriteOnceTable::toText() const {
    std::string text;
    for (const auto& [key, value] : entries_)
        text += fmt::format("{}: {}\t", key, textOf(value));
    return text;
}

void Constants::write(std::string_view key, Constant value) {
    // The key is compared as given, before it is upper-cased. With an override under "SPEED"
    // alone, writing "speed" goes to the guarded table, where the override hides it.
    if (overrides_.contains(key))
        override(key, std::move(value));
    else
        guarded_.write(upper(key), std::move(value));
}

void Constants::override(std::string_view key, std::optional<Constant> value) {
    if (value)
        overrides_[std::string(key)] = std::move(*value);
    else
        overrides_.erase(std::string(key));
}

const Constant* Constants::find(std::string_view key) const {
    const Constant* overridden = lookUp(overrides_, key);
    return overridden ? overridden : guarded_.find(key);
}

double Constants::operator[](const Tunable& tunable) const {
    // An override of another type also leads to the initial number, even if a guarded number has
    // that key.
    const double* value = find<double>(tunable.key);
    return value ? *value : tunable.initial;
}

std::string Constants::list(const Print& print) const {
    for (const auto& [key, value] : guarded_.entries())
        print(key + '\t' + textOf(value));
    return "\n\t::CONSTANTS::\n";
}

} // namespace brio
