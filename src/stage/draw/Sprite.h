#pragma once

#include <memory>
#include <string>
#include <vector>

#include "stage/draw/Rect.h"

namespace zovav {

class Texture;

/// The edges of a sliced sprite that keep their size when it stretches, in units.
struct Borders {
    float left = 0.0f;
    float top = 0.0f;
    float right = 0.0f;
    float bottom = 0.0f;

    bool operator==(const Borders&) const = default;
};

/// A named picture in a texture. Its transparent margin is trimmed away, but still counts in `size`.
struct Sprite {
    std::string name;
    std::shared_ptr<Texture> texture;

    /// The untrimmed size, in units.
    glm::vec2 size{};

    /// The part that has pixels, in units from the untrimmed bottom left corner.
    Rect trim;

    /// The texture coordinates of `trim.min` and `trim.max`.
    Rect uv;

    /// Measured from the untrimmed edges.
    Borders border;

    /// `trim` as a grid of this many columns and rows, and whether each cell, row by row from the top, has anything
    /// to draw. Empty when the whole of `trim` is drawn; the clear cells cost a software renderer as much as any.
    glm::ivec2 cells{};
    std::vector<bool> drawnCells;

    /// All of a texture at one unit a pixel: a downloaded picture or a render target.
    static Sprite whole(std::shared_ptr<Texture> texture);

    /// The texture coordinate of a point given in units from the untrimmed bottom left corner.
    /// Outside `trim` lie other sprites.
    glm::vec2 uvAt(glm::vec2 point) const { return uv.at((point - trim.min) / trim.size()); }
};

} // namespace zovav
