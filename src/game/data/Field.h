#pragma once

#include "brio/Root.h"

namespace game {

/// A value in a data file, which knows where it stands. Reading it as what it isn't throws an error that names the
/// file and the key.
class Field {
public:
    /// Loads a resource through the store.
    static Field load(brio::Root& root, std::string_view file);
    Field(std::shared_ptr<const engine::Json> value, std::string file);

    /// A member that must be there.
    Field operator[](std::string_view key) const;
    std::optional<Field> find(std::string_view key) const;
    bool isList() const;
    std::vector<Field> list() const;
    /// By key, in alphabetical order.
    std::vector<std::pair<std::string, Field>> members() const;

    double number() const;
    int whole() const;
    /// From `low` to `high`, both included.
    double number(double low, double high) const;
    int whole(int low, int high) const;
    /// Loading turns a text of digits into a number; this turns it back.
    std::string text() const;
    std::vector<std::string> texts() const;

    /// A list of `T::read(element)`.
    template <class T>
    std::vector<T> listOf() const {
        std::vector<T> values;
        for (const Field& element : list())
            values.push_back(T::read(element));
        return values;
    }

    /// Throws, with the file and the key in front of `rule`, unless it holds.
    void require(bool holds, std::string_view rule) const;

private:
    Field child(const engine::Json& value, std::string_view key) const;

    std::shared_ptr<const engine::Json> value_;
    std::string file_;
    std::string key_;
};

/// What `T::read` makes of a data file, given the other data that it `needs`. Each file is read once in a run.
template <class T, class... Needs>
const T& loadData(brio::Root& root, std::string_view file, const Needs&... needs) {
    return root.runtime.assets.shared<T>(file, [&] { return T::read(Field::load(root, file), needs...); });
}

} // namespace game
