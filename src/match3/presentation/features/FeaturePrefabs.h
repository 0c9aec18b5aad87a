#pragma once

#include "match3/presentation/assets/FeaturePrefabBase.h"
#include "match3/presentation/sprites/AnimationUtils.h"

// The assets of the blockers and special pieces. Their templates are `content/screens/board/kinds/`.

namespace zovav {

/// A kind whose look follows a count. Each `<data.layer>` describes the next count, from 1; a count beyond the last
/// looks like the last.
class CountedPrefab : public FeaturePrefabBase {
public:
    /// How a look that is a clip plays when it is placed.
    AnimationMode layerAnimationMode = AnimationMode::PlayClipOnce;
    std::string soundAddLayer;

    const Sprite* getLayerStaticSprite(int layers) const { return getLayer(layers).sprite; }
    const SkeletalClip& getLayerStaticAnimation(int layers) const { return getLayer(layers).clip; }
    /// What flies about when the layer of that number goes.
    const SkeletalClip& getLayerDetonationAnimation(int layer) const;
    const std::string& getRemoveLayerSound(int layer) const;

protected:
    struct Layer {
        const Sprite* sprite = nullptr;
        /// The pictures of a kind that joins its neighbours, by `MutableLayerSprites`.
        std::vector<const Sprite*> variants;
        /// The look in motion; `hitClip` stands in for it after the loss of a layer.
        SkeletalClip clip;
        SkeletalClip hitClip;
        // These two take the place of the kind's own.
        SkeletalClip debrisClip;
        std::string removeSound;
    };

    void configure(Attributes& attributes) override;
    /// A blank one for a count below 1.
    const Layer& getLayer(int layers) const;

private:
    Layer readLayer(Attributes& attributes);

    std::vector<Layer> layers_;
    SkeletalClip detonateAnimation_;
    std::string soundRemoveLayer_;
};

/// A kind that lies on cells.
class Layers_Prefab : public CountedPrefab {
public:
    SkeletalClip addLayerAnimation;
    /// A new look does not fade in: a solid thing must not turn see-through when it is hit.
    bool showNewImmediate = false;

    FeatureSprite getSprite(int layers, bool isMutableLayer, int neighbours) const;

protected:
    void configure(Attributes& attributes) override;
};

/// A block that sends layers to other cells.
class Creator_Prefab : public Layers_Prefab {
public:
    const Sprite* flyIcon = nullptr;

protected:
    void configure(Attributes& attributes) override;
};

/// A charge that shows its count.
class WallBomb_Prefab : public Layers_Prefab {
public:
    /// The template of the label, laid out on the sprites' own scale.
    std::string timer;

protected:
    void configure(Attributes& attributes) override;
};

/// A rack. Its `<data.bottle>` rows go by place, or by the rack's count if all its bottles are alike.
class ColorBottles_Prefab : public Layers_Prefab {
public:
    struct Bottle {
        const Sprite* sprite = nullptr;
        SkeletalClip detonateAnimation;
    };

    std::vector<Bottle> bottles;
    std::string soundBottle;

protected:
    void configure(Attributes& attributes) override;
};

/// The firework, with a `<data.color>` for each colour from 1.
class ColorFiller_Prefab : public FeaturePrefabBase {
public:
    struct Look {
        const Sprite* body = nullptr;
        const Sprite* bar = nullptr;
    };

    /// Burns under the body while it flies, on the same canvas.
    SkeletalClip exhaust;
    std::string soundFill;
    std::string soundTakeOff;

    Look getLook(int color) const;

protected:
    void configure(Attributes& attributes) override;

private:
    std::vector<Look> colors_;
};

/// A piece that falls like a fruit and has no layers. Its `<data.color>` rows go by colour, from "no colour", which
/// also serves every colour without a row.
class CustomFruit_Prefab : public FeaturePrefabBase {
public:
    SkeletalClipWrap detonationAnimation;
    std::string createSound;
    std::string detonateSound;

    const Sprite* getSprite(int color) const;

protected:
    void configure(Attributes& attributes) override;

private:
    std::vector<const Sprite*> fruitSprites_;
};

/// A piece that falls like a fruit and goes layer by layer.
class CustomLayerFruit_Prefab : public CountedPrefab {
public:
    /// The clip if it is valid, else the count's picture.
    FeatureSprite getLayerSprite(int layers, const SkeletalClip& clip) const;
    /// How a piece looks that has just come down to that count.
    const SkeletalClip& getHitAnimation(int layers) const;
};

} // namespace zovav
