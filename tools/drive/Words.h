#pragma once

#include "engine/Geometry.h"
#include "engine/files/Json.h"
#include "engine/time/Time.h"

#include <string>

namespace drive {

/// What is left of a script's line, taken from the front. Each taking throws when the line doesn't hold such a thing.
class Words {
public:
    /// Drops the line's comment.
    explicit Words(std::string_view line);

    bool empty() const { return left_.empty(); }
    bool startsWithNumber() const;
    /// Takes the next word if it is this one.
    bool skip(std::string_view wanted);

    std::string word();
    double number();
    engine::Point point();
    /// In milliseconds.
    engine::Duration time();
    /// To the end of the line, like `json`.
    std::string rest();
    engine::Json json();

private:
    std::string_view peek() const;

    std::string_view left_;
};

} // namespace drive
