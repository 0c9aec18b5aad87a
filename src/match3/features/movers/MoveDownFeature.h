#pragma once

#include "match3/features/fruits/CustomFruitFeature.h"

namespace zovav {

/// A piece that must be brought to an exit. New ones fall in within the level's limits.
class MoveDownFeature : public CustomFruitFeature {
public:
    /// What a level says of the kind.
    struct Settings {
        int maxOnLevel = 0; ///< 0 is no limit.
        int maxOnTable = 0;
        int onStart = 0;
    };

    const std::string_view levelInfoField;

    /// The name is also that of its aim.
    MoveDownFeature(std::string_view name, std::string_view levelKey);

    void init() override;

    Settings getSettings(const LevelInfo& level) const;

private:
    bool readLevelInfo(LevelInfo& level) const override;
    std::unique_ptr<AlgorithmExtension> createRules() const override;
};

/// A move-down piece that swaps with the fruit above it after every move in which it did not fall.
class ClimberFeature final : public MoveDownFeature {
public:
    static constexpr int AnimationDuration = 300;

    int zone = 0;
    int tag = 0;
    int state = 0; ///< Has no point; its argument is a `ClimberMoveInfo`.

    using MoveDownFeature::MoveDownFeature;

    void init() override;

private:
    std::unique_ptr<AlgorithmExtension> createRules() const override;
};

} // namespace zovav
