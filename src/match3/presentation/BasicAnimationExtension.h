#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "framework/util/Point.h"
#include "match3/presentation/plan/StateRouter.h"
#include "match3/presentation/sprites/LayerTexture.h"
#include "stage/draw/Color.h"

namespace zovav {

class BasicAnimation;
class Feature;
class UTweenManager;
struct MultiLayer;

/// How a number in the colour of a fruit is written.
struct ScoreColor {
    Color text;
    Color shadow;
};

// Providers are asked in the order of their plug-ins, and the first answer counts.
/// The name of a sound, or an empty text.
using FruitSound = std::function<std::string(const Fruit&)>;
using FruitAnimation = std::function<std::optional<SkeletalClipWrap>(const Fruit&)>;
/// Makes, stores and places the sprite of a fruit; null for a fruit of another kind.
using FruitSpriteCreator = std::function<TableSprite*(const Fruit&, Point, DrawZone)>;
using GetFruitColor = std::function<std::optional<ScoreColor>(const Fruit&)>;
using LayerTextureCreator =
    std::function<std::optional<LayerTexture>(Point, int layerId, int layers, bool preferStatic)>;
using MultiLayerTextureCreator =
    std::function<std::optional<LayerTexture>(Point, int layerId, const MultiLayer&, bool preferStatic)>;

/// A plug-in of the board's presentation: it listens to the state changes of one feature and may supply providers.
/// It lives as long as its director.
class BasicAnimationExtension : public Object {
public:
    void setAnimation(BasicAnimation& animation);

    /// The director knows no board yet, and later plug-ins do not exist.
    virtual void init() {}
    virtual void registerStateListeners(StateRouter& /*router*/) {}

    virtual std::vector<FruitSound> getDetonateFruitSounds() { return {}; }
    virtual std::vector<FruitSound> getCreateFruitSounds() { return {}; }
    virtual std::vector<FruitAnimation> getDetonateFruitAnimations() { return {}; }
    virtual std::vector<FruitSpriteCreator> getFruitCreators() { return {}; }
    virtual std::vector<GetFruitColor> getFruitColors() { return {}; }
    virtual std::vector<LayerTextureCreator> getLayerTexturesCreators() { return {}; }
    virtual std::vector<MultiLayerTextureCreator> getMultiLayerTexturesCreators() { return {}; }

protected:
    BasicAnimation& parent() const { return *parent_; }
    UTweenManager& tween() const;

private:
    BasicAnimation* parent_ = nullptr;
};

using AnimationExtensions = std::vector<std::unique_ptr<BasicAnimationExtension>>;

/// The plug-ins that show a feature of the rules.
AnimationExtensions getAnimationExtensions(const Feature& feature);

} // namespace zovav
