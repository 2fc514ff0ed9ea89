#pragma once

#include <string>

namespace engine {

/// The player's photo library.
class Photos {
public:
    virtual ~Photos() = default;

    /// Adds a copy of an image file of the temporary folder. False when it couldn't.
    virtual bool save(const std::string& name) = 0;
};

} // namespace engine
