#pragma once

#include "stage/widgets/Widget.h"

#include <functional>

namespace zovav {

struct Sprite;

/// Draws a picture over its node's rectangle. A node without a size takes the picture's.
class SpriteWidget : public Widget {
public:
    enum class Mode {
        /// Sliced if the picture has borders, otherwise stretched.
        Automatic,
        Stretched,
        /// The borders keep their size; they shrink together where the rectangle is too small for them.
        Sliced,
        Tiled,
        /// As large as fits inside the rectangle in its own proportions.
        Fit,
        /// Covers the rectangle in its own proportions, cropped.
        Cover,
    };
    /// Where a partly filled picture grows to; `Radial` runs clockwise from the top.
    enum class FillDirection { Right, Left, Up, Down, Radial };

    /// Null draws nothing.
    const Sprite* sprite() const { return sprite_; }
    void setSprite(const Sprite* sprite);
    /// An unknown name is logged and draws nothing; so does an empty one, silently.
    void setSprite(std::string_view name);

    void setMode(Mode mode) { mode_ = mode; }
    /// Mirrors the picture within its rectangle.
    void setFlip(bool x, bool y) {
        flipX_ = x;
        flipY_ = y;
    }
    /// The part shown, from 0 to 1.
    float fillAmount() const { return fillAmount_; }
    void setFillAmount(float amount);
    void setFillDirection(FillDirection direction) { fillDirection_ = direction; }

    void draw(DrawList& list, const Affine& toWorld, Color tint) override;

protected:
    void configure(Attributes& attributes) override;

private:
    void drawRadial(DrawList& list, const Rect& area, const Affine& toWorld, Color color) const;
    Rect shownPart(const Rect& area, float amount) const;
    /// How much of the area's length in the fill direction the two borders take.
    float borderShare(const Rect& area) const;

    const Sprite* sprite_ = nullptr;
    Mode mode_ = Mode::Automatic;
    FillDirection fillDirection_ = FillDirection::Right;
    float fillAmount_ = 1;
    float pixelSize_ = 1;
    bool flipX_ = false;
    bool flipY_ = false;
};

/// Reads ahead the pictures of the sprite widgets under a node, but for those that `skip` names.
void preloadSprites(const Node& root, const std::function<bool(const SpriteWidget&)>& skip = {});

} // namespace zovav
