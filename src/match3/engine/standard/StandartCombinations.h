#pragma once

#include "match3/engine/plan/CoreStates.h"
#include "match3/engine/registry/Feature.h"

namespace zovav {

/// The second feature: the names of the standard fruits, their level keys, and their rules for every level.
class StandartCombinations final : public Feature {
public:
    static constexpr int StateZone = DefaultFruitStates::Zone;

    NameMap getColorsMap() const override;
    NameMap getFruitTypeMap() const override;
    NameMap getFruitLineDirectionMap() const override;
    NameMap getAimTaskTagsMap() const override { return getColorsMap(); }
    std::vector<LevelReader> getLevelReaders() const override;
    AlgorithmExtensions getAlgorithmExtensions(const LevelInfo& level) const override;
};

} // namespace zovav
