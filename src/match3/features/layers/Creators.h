#pragma once

#include "match3/features/layers/StandartLayers.h"

namespace zovav {

/// An unbreakable block that answers hits by sending its `config.product` flying to random cells.
class CreatorFeature : public StandartLayers {
public:
    int stateFlyTag = 0;
    int stateFlyPerformFly = 0;

    using StandartLayers::StandartLayers;

    void init() override;
};

/// Sends a layer to a cell that has none. The argument of its flight is a `LayerCreator_Task`.
class LayerCreatorFeature final : public CreatorFeature {
public:
    using CreatorFeature::CreatorFeature;

private:
    std::unique_ptr<AlgorithmExtension> createRules() const override;
};

/// Sends a piece that replaces a normal fruit. The argument of its flight is a `FruitCreator_Task`.
class FruitCreatorFeature final : public CreatorFeature {
public:
    using CreatorFeature::CreatorFeature;

private:
    std::unique_ptr<AlgorithmExtension> createRules() const override;
};

} // namespace zovav
