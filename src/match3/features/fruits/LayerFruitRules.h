#pragma once

// The rules of the layered fruits that do more than lose a layer a hit.

#include <memory>

namespace zovav {

class AlgorithmExtension;
class StandartLayerFruit;

// LayerFruitRules.cpp
std::unique_ptr<AlgorithmExtension> createBlackShellRules(const StandartLayerFruit& kind);
std::unique_ptr<AlgorithmExtension> createDiamondRules(const StandartLayerFruit& kind);
std::unique_ptr<AlgorithmExtension> createBreakingCollectRules(const StandartLayerFruit& kind);
std::unique_ptr<AlgorithmExtension> createFindSuperRules(const StandartLayerFruit& kind);

// ColorFruits.cpp
std::unique_ptr<AlgorithmExtension> createAnyColorFruitRules(const StandartLayerFruit& kind);
std::unique_ptr<AlgorithmExtension> createUnknownColorFruitRules(const StandartLayerFruit& kind);
std::unique_ptr<AlgorithmExtension> createAllColorPotionRules(const StandartLayerFruit& kind);

} // namespace zovav
