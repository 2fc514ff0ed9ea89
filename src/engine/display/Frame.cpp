/*
 * Makes a frame of a whole texture, or of size 1 by 1 when there is none.
 */
#include "engine/display/Frame.h"

#include "engine/display/Texture.h"

namespace engine {

Frame Frame::whole(std::shared_ptr<Texture> texture) {
    const Size size = texture ? texture->size() : Size(1, 1);
    return {.texture = std::move(texture), .area = Rect::around({}, size), .size = size};
}

} // namespace engine
