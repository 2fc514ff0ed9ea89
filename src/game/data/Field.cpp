/*
 * Walks a JSON document by cursors, each holding a value, the file's name and the dotted key that
 * led to it. Every descent goes through `child` and every broken rule through `require`, so errors
 * tell the full place. The readers check the value's kind before they use it, and build on each
 * other: `whole` on `number`, `texts` on `list` and `text`.
 */
#include "game/data/Field.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

namespace game {

Field Field::load(brio::Root& root, std::string_view file) {
    return {std::make_shared<engine::Json>(root.data.load(file, engine::Folder::resource)), std::string(file)};
}

Field::Field(std::shared_ptr<const engine::Json> value, std::string file)
    : value_(std::move(value)), file_(std::move(file)) {}

// The pointer shares ownership of the whole document but points at the member, so a field stays
// valid after its parent is gone. Keys grow by a dot: "Chest", then "Chest.density".
Field Field::child(const engine::Json& value, std::string_view key) const {
    Field field({value_, &value}, file_);
    field.key_ = key_.empty() ? std::string(key) : fmt::format("{}.{}", key_, key);
    return field;
}

void Field::require(bool holds, std::string_view rule) const {
    if (!holds)
        throw std::runtime_error(fmt::format("{}: {} {}", file_, key_.empty() ? "the file" : key_, rule));
}

std::optional<Field> Field::find(std::string_view key) const {
    require(value_->is_object(), "must be an object");
    const auto found = value_->find(key);
    return found == value_->end() ? std::nullopt : std::optional(child(*found, key));
}

Field Field::operator[](std::string_view key) const {
    const auto found = find(key);
    // Only the message needs this child: it carries the missing key, while its value is just the
    // parent's.
    if (!found)
        child(*value_, key).require(false, "is missing");
    return *found;
}

bool Field::isList() const {
    return value_->is_array();
}

std::vector<Field> Field::list() const {
    require(isList(), "must be a list");
    std::vector<Field> elements;
    // Elements are numbered from 1, so the first mission sequence shows up as "sequences.1".
    for (const engine::Json& element : *value_)
        elements.push_back(child(element, std::to_string(elements.size() + 1)));
    return elements;
}

std::vector<std::pair<std::string, Field>> Field::members() const {
    require(value_->is_object(), "must be an object");
    std::vector<std::pair<std::string, Field>> all;
    for (const auto& [key, member] : value_->items())
        all.emplace_back(key, child(member, key));
    return all;
}

double Field::number() const {
    // No rule of the game needs more, and sums of these stay far from overflowing.
    constexpr double largest = 1e8;
    require(value_->is_number() && std::abs(value_->get<double>()) <= largest, "must be a number");
    return *value_;
}

int Field::whole() const {
    const double value = number();
    // The limit in `number` keeps the cast below within an int.
    require(value == std::floor(value), "must be a whole number");
    return static_cast<int>(value);
}

double Field::number(double low, double high) const {
    const double value = number();
    if (value < low || value > high)
        require(false, fmt::format("must be from {} to {}", low, high));
    return value;
}

int Field::whole(int low, int high) const {
    // Called for its range check alone.
    number(low, high);
    return whole();
}

std::string Field::text() const {
    // Numbers and booleans come back as JSON writes them, so 12 gives "12"; null, lists and
    // objects throw.
    require(value_->is_primitive() && !value_->is_null(), "must be a text");
    return value_->is_string() ? value_->get<std::string>() : value_->dump();
}

std::vector<std::string> Field::texts() const {
    std::vector<std::string> all;
    for (const Field& element : list())
        all.push_back(element.text());
    return all;
}

} // namespace game
