#pragma once

#include <string>

namespace zovav {

class Library;
struct SpriteSource;

/// Expands a sprite's loops, parts and shorthands into a plain SVG document with its origin at the centre.
std::string expandDrawing(const Library& library, const SpriteSource& sprite);

} // namespace zovav
