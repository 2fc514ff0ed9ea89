#pragma once

#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string_view>

namespace engine {

class Files;

using Json = nlohmann::json;

/// Nothing for a text that isn't JSON, or that nests so deeply that walking it could overflow the stack.
std::optional<Json> parseJson(std::string_view text);

/// Throws for a text that isn't JSON: `what`, then what is wrong and where, as "parse error at line 2, column 7: ...".
Json parseJsonOrThrow(std::string_view text, std::string_view what);

/// Reads a resource. Throws an error that names the file when it is missing or isn't JSON.
Json readJson(const Files& files, std::string_view name);

} // namespace engine
