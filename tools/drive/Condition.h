#pragma once

#include <functional>
#include <string>

namespace drive {

class Session;
class Words;

/// What follows `until` or `expect`.
struct Condition {
    std::function<bool()> holds;
    /// What there is instead, for the failure's message.
    std::function<std::string()> found;

    /// Takes the rest of the line.
    static Condition read(Session& session, Words& words);
};

} // namespace drive
