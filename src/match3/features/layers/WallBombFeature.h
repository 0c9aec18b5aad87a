#pragma once

#include "match3/features/layers/StandartLayers.h"

namespace zovav {

/// Counts down with every fruit of `config.color` that no aim wants. At zero it takes the wall around it along.
class WallBombFeature final : public StandartLayers {
public:
    using StandartLayers::StandartLayers;

private:
    std::unique_ptr<AlgorithmExtension> createRules() const override;
};

} // namespace zovav
