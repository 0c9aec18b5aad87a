#pragma once

#include "match3/presentation/features/Layers_BasicAnimationExtension.h"

namespace zovav {

class ColorFiller_Prefab;
class ColorFillerFeature;
enum class ColorFillerDirection;
struct TakeOffParams;

/// Shows the firework: turned to its direction, with a gauge that rises until it takes off.
class ColorFiller_BasicAnimationExtension : public Layers_BasicAnimationExtension {
public:
    explicit ColorFiller_BasicAnimationExtension(const ColorFillerFeature& kind);

    void init() override;
    /// Its count is a code and not a number of layers, so it ignores the changes of layers.
    void registerStateListeners(StateRouter& router) override;

private:
    std::optional<LayerTexture> createMultiLayerTexture(Point point, const MultiLayer& piece,
                                                        bool preferStatic) override;
    /// A part that lies under the filler's own picture and moves with it.
    TableSprite& createPart(TableSprite& filler, const FeatureSprite& look) const;

    glm::vec2 getProgressBarPos(int fruits) const;
    void moveProgressBar(Point texturePoint, int newFruits);

    glm::vec2 getDestinationPoint(ColorFillerDirection direction, glm::vec2 start) const;
    void takeOff(Point point, const TakeOffParams& params);

    const ColorFillerFeature& feature_;
    const ColorFiller_Prefab* fillerPrefab_ = nullptr;
    /// What each gauge shows, by the cell of its picture. Its height would not tell while it moves.
    std::unordered_map<Point, int> shownFruits_;
};

} // namespace zovav
