#pragma once

#include <unordered_map>

#include "match3/features/layers/StandartLayers.h"
#include "match3/presentation/features/PieceAnimation.h"

namespace zovav {

class Layers_Prefab;
struct Layers_DetonationInfo;

/// Shows a kind that lies on cells: a look for each count, debris and a sound for each change.
class Layers_BasicAnimationExtension : public PieceAnimation {
public:
    explicit Layers_BasicAnimationExtension(const StandartLayers& kind) : kind_(kind) {}

    void init() override;
    void registerStateListeners(StateRouter& router) override;
    std::vector<LayerTextureCreator> getLayerTexturesCreators() override;
    std::vector<MultiLayerTextureCreator> getMultiLayerTexturesCreators() override;

protected:
    /// Where a look is drawn, in cells.
    struct Place {
        glm::vec2 center;
        /// The row that gives it its depth. For a large piece that is its lowest, so that whatever stands on any of
        /// its cells is drawn over it.
        int row;
    };

    static Place getPlace(Point point) { return {point.toVector(), point.y}; }
    static Place getPlace(const MultiLayer& piece);

    virtual std::optional<LayerTexture> createMultiLayerTexture(Point point, const MultiLayer& piece,
                                                                bool preferStatic);
    /// Sees each look of a count above 0, when it has been placed.
    virtual void decorate(TableSprite& /*sprite*/, int /*layers*/, bool /*isChange*/) {}

    void placeTexture(TableSprite& sprite, Place place, int rotation = 0) const;
    /// The kind's record in a cell, or null.
    LayerTexture* findRecord(Point point) const;

    const StandartLayers::Config& config() const { return kind_.config; }
    /// A record that shows nothing yet.
    LayerTexture createRecord() const { return template_.cloneTemplate(); }

private:
    LayerTexture createLayerTextureForPlacing(Point point, Place place, int layers, bool preferStatic);
    TableSprite& createLook(const LayerTexture& record, Point point, Place place, bool preferStatic);
    void swapRemovableTextures(LayerTexture& record, Point point, Place place, float duration, bool showNewImmediate);
    LayerTexture& getOrCreateRecord(Point point);

    void onLayerChange(const StateChange& change);
    void processLayer(const StateChange& change, const Layers_DetonationInfo& info, Point point, Place place);
    void onMutableTypeChange(const StateChange& change);

    const StandartLayers& kind_;
    const Layers_Prefab* prefab_ = nullptr;
    LayerTexture template_;
    std::unordered_map<Point, MutableLayerSprites> mutableLayerTypes_;
};

/// A layer that has its count written on it.
class WallBomb_BasicAnimationExtension : public Layers_BasicAnimationExtension {
public:
    using Layers_BasicAnimationExtension::Layers_BasicAnimationExtension;

private:
    void decorate(TableSprite& sprite, int layers, bool isChange) override;
};

} // namespace zovav
