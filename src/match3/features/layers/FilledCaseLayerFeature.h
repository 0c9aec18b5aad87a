#pragma once

#include "match3/engine/board/Fruit.h"
#include "match3/features/layers/StandartLayers.h"

namespace zovav {

/// A case that leaves a fruit of its `config.product` in the cell when it breaks.
class FilledCaseLayerFeature final : public StandartLayers {
public:
    /// Under `stateTag`. Its argument is the new fruit's id, an `int`.
    int filledCaseCreateFruitState = 0;

    using StandartLayers::StandartLayers;

    void init() override;

    /// What a case holds, with the given id.
    Fruit createFilledCaseFruit(int fruitId) const;

private:
    std::unique_ptr<AlgorithmExtension> createRules() const override;

    Fruit content_;
};

} // namespace zovav
