#pragma once

#include "match3/presentation/features/PieceAnimation.h"

// The kinds that stand in cells and fall, like fruits. Each plug-in answers only for fruits of its own type.

namespace zovav {

class CustomFruit_Prefab;
class CustomLayerFruit_Prefab;
class StandartLayerFruit;
struct LayerFruit_DetonationInfo;

/// Shows a kind that has one look, or one for each colour. It may cover several cells.
class CustomFruit_BasicAnimation : public PieceAnimation {
public:
    struct Config {
        std::string_view featureName;
        int fruitType = 0;
        int zIndex = 0;
        float fruitScale = 1;
        /// From the main cell to the picture's centre, in cells.
        glm::vec2 moveFruitRelative{0, 0};
    };

    explicit CustomFruit_BasicAnimation(const Config& config) : config_(config) {}

    void init() override;
    std::vector<FruitSpriteCreator> getFruitCreators() override;
    std::vector<FruitSound> getCreateFruitSounds() override;
    std::vector<FruitSound> getDetonateFruitSounds() override;
    std::vector<FruitAnimation> getDetonateFruitAnimations() override;

private:
    TableSprite& createFruit(const Fruit& fruit, Point point, DrawZone zone) const;

    Config config_;
    const CustomFruit_Prefab* prefab_ = nullptr;
};

/// Shows a kind whose look follows its count of layers. The rules replace the fruit with each change.
class CustomLayerFruit_BasicAnimation : public PieceAnimation {
public:
    explicit CustomLayerFruit_BasicAnimation(const StandartLayerFruit& kind) : kind_(kind) {}

    void init() override;
    void registerStateListeners(StateRouter& router) override;
    std::vector<FruitSpriteCreator> getFruitCreators() override;
    std::vector<FruitSound> getDetonateFruitSounds() override;
    std::vector<FruitAnimation> getDetonateFruitAnimations() override;

private:
    int getLayers(const Fruit& fruit) const;
    TableSprite& createAndPlaceFruit(const SkeletalClip& clip, const Fruit& fruit, Point point, DrawZone zone) const;
    void changeLayer(const LayerFruit_DetonationInfo& info, Point point, float duration);

    const StandartLayerFruit& kind_;
    const CustomLayerFruit_Prefab* prefab_ = nullptr;
};

} // namespace zovav
