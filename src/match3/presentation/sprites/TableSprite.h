#pragma once

#include <optional>

#include "framework/core/Callbacks.h"
#include "match3/engine/board/Fruit.h"
#include "match3/presentation/sprites/FeatureSprite.h"
#include "stage/Component.h"

namespace zovav {

class SpriteWidget;
class UISkeletal;

/// One object on the board, or flying over another screen: a picture or a clip. Move, scale and fade its `node()`.
class TableSprite : public Component {
public:
    static constexpr int kDepthPerRow = 1000;

    /// A sprite that keeps this one's depth row: the highlight of a combination, or a progress bar.
    Handle<TableSprite> effect;
    /// The fruit that it shows, if any.
    std::optional<Fruit> fruit;

    /// A sprite without a size, on a new node under `parent`.
    static TableSprite& create(Node& parent, const FeatureSprite& look = {}, int depth = 0);

    const FeatureSprite& spriteName() const { return look_; }
    /// A clip shows its first pose until it is played.
    void setSpriteName(const FeatureSprite& look);

    /// The two widgets, each made on first use. Only the one that `spriteName` calls for draws.
    SpriteWidget& getSpriteRenderer();
    UISkeletal& getSkeletalRenderer();

    /// Fits the picture into the size in its own proportions, instead of stretching it.
    void setFixedAspect(bool isFixed);

    void setSize(float width, float height) { node().setSize({width, height}); }
    void setSize(float side) { setSize(side, side); }

    int depth() const { return depth_; }
    void setDepth(int depth);
    int depthRowId() const { return depthRowId_; }
    void setDepthRowId(int row);
    /// The drawn depth. It holds within the zone, also for a sprite that is the child of another.
    int depthSum() const { return depth_ + kDepthPerRow * depthRowId_; }

    /// The turn, in degrees, to which a wobble comes back.
    int originalRotation() const { return originalRotation_; }
    void setOriginalRotation(int degrees);

    /// Makes it move and go with another sprite, keeping its place on the screen and its drawn depth.
    void attachTo(TableSprite& carrier);

    /// Plays the clip that it shows. Without a valid clip the callback is called at once.
    void playOnce(CallbackVoid callback = nullptr);
    void playForever();
    /// Plays the clip once and then removes the sprite; without a valid clip it goes at once.
    void playAndRemove();

    /// Hides what is above that height of its parent, until it has sunk below: a new piece slides out of the frame.
    void enterFrom(float ceiling);
    /// Squashes it by that fraction and lets it spring back. Tweens of its scale are not disturbed.
    void bounce(float strength);

    void removeFromTable() { node().destroy(); }

protected:
    void onUpdate(float seconds) override;

private:
    void updateDepthCache();
    void cropToCeiling();

    FeatureSprite look_;
    SpriteWidget* picture_ = nullptr;
    UISkeletal* skeletal_ = nullptr;
    int depth_ = 0;
    int depthRowId_ = 0;
    int originalRotation_ = 0;
    std::optional<float> ceiling_;
    float bounceStrength_ = 0;
    float bounceTime_ = 0;
};

} // namespace zovav
