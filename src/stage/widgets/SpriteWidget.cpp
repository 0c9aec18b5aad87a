/*
 * Draws a sprite into its node's rectangle: stretched, sliced, tiled, fitted, covering, or as a
 * radial fan. draw() chooses the way, and PatchPainter maps parts of the sprite to parts of the
 * rectangle, cutting away what the fill amount hides. The cut is made in the target and carried
 * back to the texture, so a partly filled sprite is cropped, not squeezed. Setting a sprite also
 * gives the node a size on the axes that have none.
 */
#include "stage/widgets/SpriteWidget.h"

#include "stage/draw/Atlas.h"
#include "stage/draw/DrawList.h"
#include "stage/templates/Attributes.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace zovav {

namespace {

/// Draws parts of a sprite into parts of a widget, leaving out the trimmed margin and what lies outside `window`.
struct PatchPainter {
    // References to what draw() holds, so a painter must not outlive that call.
    DrawList& list;
    const Sprite& sprite;
    const Affine& toWorld;
    Rgba color;
    Rect window;

    /// `source` is in units from the untrimmed sprite's bottom left corner.
    void paint(const Rect& source, const Rect& target) const {
        // A border of 0 gives empty patches; leaving here also avoids dividing by their size.
        if (source.isEmpty() || target.isEmpty()) {
            return;
        }
        const glm::vec2 scale = target.size() / source.size();
        const auto toTarget = [&](glm::vec2 point) { return target.min + (point - source.min) * scale; };
        const auto toSource = [&](glm::vec2 point) { return source.min + (point - target.min) / scale; };
        // The trimmed picture is placed where it lies within the untrimmed sprite, then cut to the
        // target and the window.
        const Rect shown =
            target.intersected({toTarget(sprite.trim.min), toTarget(sprite.trim.max)}).intersected(window);
        const auto add = [&](const Rect& part) {
            if (!part.isEmpty()) {
                const Rect uv{sprite.uvAt(toSource(part.min)), sprite.uvAt(toSource(part.max))};
                list.addRect(sprite.texture.get(), part, uv, toWorld, color);
            }
        };
        // Without a record of drawn cells, the whole visible part is one rectangle.
        if (shown.isEmpty() || sprite.drawnCells.empty()) {
            add(shown);
            return;
        }
        // Each row's runs of cells with something in them, as one rectangle each.
        const glm::ivec2 cells = sprite.cells;
        const glm::vec2 cell = sprite.trim.size() / glm::vec2(cells);
        for (int row = 0; row < cells.y; ++row) {
            for (int column = 0; column < cells.x;) {
                // The cells are stored row by row. A row of 0 1 1 0 1 gives two rectangles, over
                // columns 1 to 2 and column 4, so the empty parts cost no drawing.
                if (!sprite.drawnCells[static_cast<std::size_t>(row) * cells.x + column]) {
                    ++column;
                    continue;
                }
                const int first = column;
                while (column < cells.x && sprite.drawnCells[static_cast<std::size_t>(row) * cells.x + column]) {
                    ++column;
                }
                // Row 0 is the top one, while y grows upwards.
                const float top = sprite.trim.max.y - cell.y * static_cast<float>(row);
                const glm::vec2 low{sprite.trim.min.x + cell.x * static_cast<float>(first), top - cell.y};
                const glm::vec2 high{sprite.trim.min.x + cell.x * static_cast<float>(column), top};
                add(shown.intersected({toTarget(low), toTarget(high)}));
            }
        }
    }

    void paintSliced(const Rect& area, float pixelSize) const {
        const glm::vec2 low{sprite.border.left, sprite.border.bottom};
        const glm::vec2 high{sprite.border.right, sprite.border.top};
        float scale = pixelSize;
        // Shrinks the borders when the area is too small for them, by one scale for both axes so
        // that corners keep their shape. Borders of 20 and 20 in a width of 30 give 0.75: two ends
        // of 15 and an empty middle, which paint() skips.
        for (const int axis : {0, 1}) {
            const float borders = low[axis] + high[axis];
            if (borders > 0) {
                scale = std::min(scale, area.size()[axis] / borders);
            }
        }
        // Four grid lines on each axis, in the sprite and in the area; neighbouring lines enclose
        // the nine patches. Corners keep their scale while the edges and the middle stretch.
        const glm::vec2 sources[] = {{0, 0}, low, sprite.size - high, sprite.size};
        const glm::vec2 targets[] = {area.min, area.min + low * scale, area.max - high * scale, area.max};
        for (int row = 0; row < 3; ++row) {
            for (int column = 0; column < 3; ++column) {
                const auto patch = [&](const glm::vec2* lines) {
                    return Rect{{lines[column].x, lines[row].y}, {lines[column + 1].x, lines[row + 1].y}};
                };
                paint(patch(sources), patch(targets));
            }
        }
    }

    void paintTiled(const Rect& area, float pixelSize) const {
        const glm::vec2 tile = sprite.size * pixelSize;
        // Tiles smaller than a unit are not drawn; a size of 0 would divide by zero below, and a
        // tiny one would ask for a huge number of tiles.
        if (tile.x < 1 || tile.y < 1) {
            return;
        }
        // Tiles start at the bottom left and are rounded up: a width of 250 takes three tiles of
        // 100, and the window cuts the last one.
        const glm::ivec2 count(std::ceil(area.width() / tile.x), std::ceil(area.height() / tile.y));
        for (int row = 0; row < count.y; ++row) {
            for (int column = 0; column < count.x; ++column) {
                const glm::vec2 cell(column, row);
                paint({{0, 0}, sprite.size}, {area.min + tile * cell, area.min + tile * (cell + 1.0f)});
            }
        }
    }
};

} // namespace

void SpriteWidget::setSprite(const Sprite* sprite) {
    sprite_ = sprite;
    if (!sprite_) {
        return;
    }
    const glm::vec2 size = node().size();
    const glm::vec2 natural = sprite_->size * pixelSize_;
    const Anchors& anchors = node().anchors();
    // Borders are there so that a sprite can be stretched, and stretching anchors set a side by
    // themselves; in both cases the other side is not derived from it.
    const bool keepsProportions = sprite_->border == Borders{} && !anchors.stretches(0) && !anchors.stretches(1);
    if (size.x == 0 && size.y == 0) {
        node().setSize(natural);
    } else if (size.x == 0) {
        // A natural size of 200 by 100 at a height of 50 gets a width of 100.
        node().setWidth(keepsProportions ? size.y * natural.x / natural.y : natural.x);
    } else if (size.y == 0) {
        node().setHeight(keepsProportions ? size.x * natural.y / natural.x : natural.y);
    }
}

void SpriteWidget::setSprite(std::string_view name) {
    setSprite(name.empty() ? nullptr : Atlas::Instance().get(name));
}

void SpriteWidget::setFillAmount(float amount) {
    // Written so that a value that is not a number fails the comparison and becomes 0.
    fillAmount_ = amount > 0 ? std::min(amount, 1.0f) : 0;
}

void SpriteWidget::configure(Attributes& attributes) {
    // As the background of another widget, it leaves `color` to that one.
    const bool isBackground = std::ranges::any_of(node().components(), [this](const auto& other) {
        return other.get() != this && dynamic_cast<const Widget*>(other.get());
    });
    if (!isBackground) {
        Widget::configure(attributes);
    }
    attributes.read("mode", mode_,
                    {{"stretched", Mode::Stretched},
                     {"sliced", Mode::Sliced},
                     {"tiled", Mode::Tiled},
                     {"fit", Mode::Fit},
                     {"cover", Mode::Cover}});
    attributes.read("fillTo", fillDirection_,
                    {{"right", FillDirection::Right},
                     {"left", FillDirection::Left},
                     {"up", FillDirection::Up},
                     {"down", FillDirection::Down},
                     {"radial", FillDirection::Radial}});
    if (std::pair<bool, bool> flip;
        attributes.read("flip", flip, {{"x", {true, false}}, {"y", {false, true}}, {"both", {true, true}}})) {
        std::tie(flipX_, flipY_) = flip;
    }
    if (float amount = 1; attributes.read("amount", amount)) {
        setFillAmount(amount);
    }
    // Must be read before the sprite, because setSprite() uses it for the natural size.
    attributes.read("pixelSize", pixelSize_);
    if (std::string name; attributes.read("sprite", name)) {
        setSprite(name);
    }
}

// The part of the area that a straight fill leaves visible: a quarter filled to the left is the
// rightmost quarter. A radial fill returns the whole area, as drawRadial() does its own cutting.
Rect SpriteWidget::shownPart(const Rect& area, float amount) const {
    if (amount >= 1) {
        return area;
    }
    switch (fillDirection_) {
        case FillDirection::Right: return {area.min, area.at({amount, 1})};
        case FillDirection::Left: return {area.at({1 - amount, 0}), area.max};
        case FillDirection::Up: return {area.min, area.at({1, amount})};
        case FillDirection::Down: return {area.at({0, 1 - amount}), area.max};
        case FillDirection::Radial: break;
    }
    return area;
}

// The share of the area that both ends take along the fill: borders of 20 and 20 in a width of 200
// give 0.2. Needs a sprite, which draw() has checked by then.
float SpriteWidget::borderShare(const Rect& area) const {
    const Borders& border = sprite_->border;
    const bool horizontal = fillDirection_ == FillDirection::Right || fillDirection_ == FillDirection::Left;
    return pixelSize_ *
           (horizontal ? (border.left + border.right) / area.width() : (border.top + border.bottom) / area.height());
}

void SpriteWidget::draw(DrawList& list, const Affine& toWorld, Color tint) {
    const Rect area = node().rect();
    const Color paint = color() * tint;
    if (!sprite_ || area.isEmpty() || paint.a <= 0 || fillAmount_ <= 0) {
        return;
    }
    Affine transform = toWorld;
    if (flipX_ || flipY_) {
        const glm::vec2 sign{flipX_ ? -1 : 1, flipY_ ? -1 : 1};
        // Mirrors about the middle of the area rather than the node's origin: in an area from 0 to
        // 100, x = 10 goes to -10 + 100 = 90. The fill is mirrored too, so one to the right then
        // grows to the left.
        transform = toWorld * Affine{{sign.x, 0}, {0, sign.y}, area.center() * (1.0f - sign)};
    }
    // A partial radial fill ignores the mode and stretches the picture over the area; a full one
    // is drawn like any other.
    if (fillDirection_ == FillDirection::Radial && fillAmount_ < 1) {
        drawRadial(list, area, transform, paint);
        return;
    }

    const Rect whole{{0, 0}, sprite_->size};
    const glm::vec2 stretch = area.size() / sprite_->size;
    const PatchPainter painter{list, *sprite_, transform, premultiplied(paint), shownPart(area, fillAmount_)};
    const Mode automatic = sprite_->border == Borders{} ? Mode::Stretched : Mode::Sliced;
    switch (mode_ == Mode::Automatic ? automatic : mode_) {
        case Mode::Automatic:
        case Mode::Stretched: painter.paint(whole, area); break;
        case Mode::Sliced:
            // A sliced bar grows with its round end, and is cut off only while it is shorter than its two ends.
            painter.paintSliced(shownPart(area, std::max(fillAmount_, borderShare(area))), pixelSize_);
            break;
        case Mode::Tiled: painter.paintTiled(area, pixelSize_); break;
        // Fit takes the smaller stretch and cover the larger. A sprite of 100 by 50 in a square of
        // 200 becomes 200 by 100 when fitted; covering makes it 400 by 200, with the sides cut off
        // by the window.
        case Mode::Fit:
            painter.paint(whole, Rect::centered(area.center(), sprite_->size * std::min(stretch.x, stretch.y)));
            break;
        case Mode::Cover:
            painter.paint(whole, Rect::centered(area.center(), sprite_->size * std::max(stretch.x, stretch.y)));
            break;
    }
}

void SpriteWidget::drawRadial(DrawList& list, const Rect& area, const Affine& toWorld, Color color) const {
    // A fan over the trimmed picture, one triangle for each eighth of a turn.
    const auto corner = [&](glm::vec2 direction) {
        const glm::vec2 source = sprite_->trim.at(0.5f + direction / 2.0f);
        return Vertex{area.at(source / sprite_->size), premultiplied(color), sprite_->uvAt(source)};
    };
    std::vector<Vertex> vertices{corner({0, 0})};
    std::vector<int> indices;
    const float eighths = fillAmount_ * 8;
    // The last step stops at the exact fill. An amount of 0.3 is 2.4 eighths, so the rim points
    // lie at 0, 45, 90 and 108 degrees and make three triangles.
    for (int i = 0; i <= static_cast<int>(std::ceil(eighths)); ++i) {
        const float angle = std::min(static_cast<float>(i), eighths) * std::numbers::pi_v<float> / 4;
        // Sine for x and cosine for y start the fill at the top and turn it clockwise, before any
        // flip.
        const glm::vec2 direction{std::sin(angle), std::cos(angle)};
        // Dividing by the longer side moves the point from the circle to the square around it.
        // Steps of an eighth reach each corner, so the fan's edge follows the rectangle.
        vertices.push_back(corner(direction / std::max(std::abs(direction.x), std::abs(direction.y))));
        if (i > 0) {
            // Vertex 0 is the hub, so rim point i is vertex i + 1, and this triangle joins it to
            // the one before.
            indices.insert(indices.end(), {0, i, i + 1});
        }
    }
    list.addTriangles(sprite_->texture.get(), vertices, indices, toWorld);
}

void preloadSprites(const Node& root, const std::function<bool(const SpriteWidget&)>& skip) {
    for (const SpriteWidget* widget : root.findAll<SpriteWidget>()) {
        // An empty `skip` leaves nothing out; it is tested first because calling an empty
        // std::function throws.
        if (widget->sprite() && !(skip && skip(*widget))) {
            Atlas::Instance().preload(*widget->sprite());
        }
    }
}

} // namespace zovav
