#pragma once

#include "match3/engine/board/FruitIds.h"
#include "match3/features/KindFeature.h"

namespace zovav {

/// A kind that stands in one cell like a fruit, and has a single look.
class CustomFruitFeature : public KindFeature {
public:
    static constexpr int zindex = 300;

    const int fruitType;

    NameMap getFruitTypeMap() const final { return {{std::string(featureName), fruitType}}; }

protected:
    CustomFruitFeature(std::string_view name, std::string_view aim, std::string_view product = {})
        : KindFeature(name, aim, product), fruitType(FruitType::getId()) {}
};

} // namespace zovav
