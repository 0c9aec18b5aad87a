/*
 * Wraps a whole texture as an untrimmed sprite; v falls from 1 to 0 as y rises.
 */
#include "stage/draw/Sprite.h"

#include "stage/draw/Texture.h"

namespace zovav {

Sprite Sprite::whole(std::shared_ptr<Texture> texture) {
    Sprite sprite;
    sprite.size = texture->size();
    sprite.trim = {{}, sprite.size};
    sprite.uv = {{0.0f, 1.0f}, {1.0f, 0.0f}};
    // Last, because the move empties `texture`.
    sprite.texture = std::move(texture);
    return sprite;
}

} // namespace zovav
