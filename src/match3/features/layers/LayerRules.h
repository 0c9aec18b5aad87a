#pragma once

// The rules of the layer kinds that need no settings or states of their own.

#include <memory>

namespace zovav {

class AlgorithmExtension;
class StandartLayers;

// ColorBlocks.cpp
std::unique_ptr<AlgorithmExtension> createColorBetonRules(const StandartLayers& kind);
std::unique_ptr<AlgorithmExtension> createUnknownColorLayerRules(const StandartLayers& kind);

// ConnectedLayers.cpp
std::unique_ptr<AlgorithmExtension> createDetonatedBarrierRules(const StandartLayers& kind);
std::unique_ptr<AlgorithmExtension> createCatTreeRules(const StandartLayers& kind);

// GrowingLayers.cpp
std::unique_ptr<AlgorithmExtension> createChocolateRules(const StandartLayers& kind);
std::unique_ptr<AlgorithmExtension> createHiddenAnimalRules(const StandartLayers& kind);

// Creators.cpp
std::unique_ptr<AlgorithmExtension> createDirectFruitCreatorRules(const StandartLayers& kind);
std::unique_ptr<AlgorithmExtension> createBirdCreatorRules(const StandartLayers& kind);

} // namespace zovav
