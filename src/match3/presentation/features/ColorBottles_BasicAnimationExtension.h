#pragma once

#include "match3/presentation/features/FeaturePrefabs.h"
#include "match3/presentation/features/Layers_BasicAnimationExtension.h"

namespace zovav {

class ColorBottlesFeature;

/// Shows a rack, and in it the bottles that shake and break one by one. They may be of one colour or of several.
class ColorBottles_BasicAnimationExtension : public Layers_BasicAnimationExtension {
public:
    explicit ColorBottles_BasicAnimationExtension(const ColorBottlesFeature& kind);

    void init() override;
    void registerStateListeners(StateRouter& router) override;

private:
    struct BottleInfo {
        int color;
        Handle<TableSprite> tableSprite;
        const ColorBottles_Prefab::Bottle* look;
    };

    std::optional<LayerTexture> createMultiLayerTexture(Point point, const MultiLayer& piece,
                                                        bool preferStatic) override;
    void createBottlesTextures(TableSprite& rackSprite, const MultiLayer& piece);

    void onBottleChange(const StateChange& change);
    void breakBottle(const BottleInfo& bottle);
    void shakeBottle(TableSprite& sprite);

    const ColorBottlesFeature& feature_;
    const ColorBottles_Prefab* bottlesPrefab_ = nullptr;
    /// The whole bottles of each rack, by its id, in the order of their places.
    std::map<int, std::vector<BottleInfo>> remainingColors_;
};

} // namespace zovav
