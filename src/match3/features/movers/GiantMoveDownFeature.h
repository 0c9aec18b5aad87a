#pragma once

#include "match3/engine/board/Fruit.h"
#include "match3/features/KindFeature.h"

namespace zovav {

/// A square piece that falls as one, and is collected when its lower left cell reaches an exit.
class GiantMoveDownFeature final : public KindFeature {
public:
    static constexpr int zindex = 300;

    const int fruitType;
    const MultiFruitParts parts;
    const float fruitScale; ///< The picture's width in fruit widths.

    /// The name is also that of its aim.
    GiantMoveDownFeature(std::string_view name, MultiFruitParts shape, float scale);

    void init() override;
    NameMap getFruitTypeMap() const override { return {{std::string(featureName), fruitType}}; }

private:
    bool readLevelInfo(LevelInfo& level) const override;
    std::unique_ptr<AlgorithmExtension> createRules() const override;

    bool fitsAt(LevelInfo& level, Point mainPoint) const;
};

} // namespace zovav
