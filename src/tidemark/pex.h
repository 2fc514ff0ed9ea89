#pragma once

#include "engine/display/EmitterParams.h"

#include <map>
#include <string_view>

namespace engine {
class Files;
class Log;
} // namespace engine

/// Particle files: XML with one element for each parameter of an emitter.
namespace tidemark::pex {

/// What a file says, under flat names: `speed`, `gravityx`, `startColorRed`.
struct Table {
    std::map<std::string, float, std::less<>> numbers;
    std::string textureName;
};

/// Takes what it can from any text.
Table parse(std::string_view text, engine::Log& log);

/// Reads a resource. A `texturePath` replaces the image that the file names. Throws when there is no such file.
engine::EmitterParams load(const engine::Files& files, engine::Log& log, std::string_view path,
                           std::string_view texturePath = {});

} // namespace tidemark::pex
