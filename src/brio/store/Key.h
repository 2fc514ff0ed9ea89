#pragma once

#include "engine/files/Json.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace brio {

using engine::Json;

/// A text that may be unset, stored as `false` then.
using MaybeText = std::optional<std::string>;
using TextList = std::vector<std::string>;
using NumberMap = std::map<std::string, int>;

/// The name of a value in the store, with its type: bool, int, double, std::string, `Json` (a table) or one of the
/// three above.
template <class T>
struct Key {
    std::string_view name;
};

/// Converts between one type and its stored form, keeping the JSON library out of every header.
template <class T>
struct Stored {
    /// Nothing for a value of the wrong kind. A list or a map only loses its wrong entries.
    static std::optional<T> read(const Json& stored);
    static std::shared_ptr<const Json> write(const T& value);
    /// The stored form of what `read` makes of it, or null.
    static std::shared_ptr<const Json> mend(const Json& stored);
};

/// A persisted key and the value it starts with.
struct Default {
    template <class T>
    Default(Key<T> key, const std::type_identity_t<T>& value)
        : name(key.name), value(Stored<T>::write(value)), mend(&Stored<T>::mend) {}

    std::string_view name;
    std::shared_ptr<const Json> value;
    std::shared_ptr<const Json> (*mend)(const Json&);
};

/// The keys that the framework itself uses.
namespace keys {
inline constexpr Key<bool> firstLaunch{"firstLaunch"};
inline constexpr Key<bool> sfx{"sfx"};
inline constexpr Key<bool> music{"music"};
inline constexpr Key<double> volume{"volume"};
inline constexpr Key<MaybeText> musicPath{"musicPath"};
} // namespace keys

} // namespace brio
