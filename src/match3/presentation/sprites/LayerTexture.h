#pragma once

#include <functional>
#include <map>

#include "framework/core/Object.h"
#include "match3/features/DrawZone.h"
#include "match3/presentation/sprites/TableSprite.h"

namespace zovav {

/// What is shown in one cell for one kind of layer.
struct LayerTexture {
    /// The look for a count. `neighbours` has a bit for each side with the same layer: north 1, east 2, south 4,
    /// west 8.
    using SpriteFunction = std::function<FeatureSprite(int layers, bool isMutableLayer, int neighbours)>;

    Handle<TableSprite> texture{};
    int layers = 0;
    int order = 0;
    DrawZone zone = DrawZone::FruitZone;
    SpriteFunction spriteFunction{};

    static LayerTexture createTemplate(SpriteFunction spriteFunction, DrawZone zone, int order) {
        return {.order = order, .zone = zone, .spriteFunction = std::move(spriteFunction)};
    }

    /// A record of the same kind that shows nothing yet.
    LayerTexture cloneTemplate() const { return createTemplate(spriteFunction, zone, order); }
};

/// The layer sprites of one cell.
struct FruitCell {
    /// By layer id.
    std::map<int, LayerTexture> layerTextures;
};

} // namespace zovav
