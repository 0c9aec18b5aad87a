/*
 * Makes wall bombs count down through the aim processors and takes the wall at a bomb's cell away
 * once its layers are gone. The bomb cells are collected once in init, and the hook walks that
 * fixed list on each call, skipping the cells that have no layers left.
 */
#include "match3/features/layers/WallBombFeature.h"

#include "match3/features/layers/Layers_AlgorithmExtension.h"

namespace zovav {

namespace {

class WallBomb_AlgorithmExtension final : public Layers_AlgorithmExtension {
public:
    using Layers_AlgorithmExtension::Layers_AlgorithmExtension;

    void init() override {
        wallBombPoints_ = findLayerPoints();
        wall_ = find(algorithm(), "WallLayer");
    }

    void registerHooks(AlgorithmHooks& hooks) override {
        Layers_AlgorithmExtension::registerHooks(hooks);
        // The processor gives nullopt for a tag other than the config's color and also when no
        // bomb has layers left.
        hooks.customAimProcessors.push_back(
            [this](int diff, int delay, FigureDetonation& info, Point, int, int taskTag, bool) {
                return taskTag == config().color ? countDown(diff, delay, info) : std::nullopt;
            });
    }

private:
    static constexpr int REMOVE_BOMB_DELAY = 170;
    static constexpr int REMOVE_WALL_DELAY = 320;

    std::optional<AimTaskCollected> countDown(int diff, int delay, FigureDetonation& info) {
        for (const Point point : wallBombPoints_) {
            const Cell& cell = table().at(point);
            if (getLayers(cell) == 0) {
                continue;
            }
            removeLayerSinglePoint(delay + REMOVE_BOMB_DELAY, info, point, -diff);
            // `cell` refers into the table, so this reads the count as the removal above left it.
            // The wall follows 150 after the bomb's own removal (320 - 170).
            if (wall_ && getLayers(cell) == 0) {
                wall_->removeFigure(delay + REMOVE_WALL_DELAY, info, point, true);
            }
            // Returning from inside the loop limits one call to one bomb, the first in the list
            // that still has layers.
            return fruitFliesTo(point, diff);
        }
        return std::nullopt;
    }

    BoardPoints wallBombPoints_;
    Layers_AlgorithmExtension* wall_ = nullptr;
};

} // namespace

std::unique_ptr<AlgorithmExtension> WallBombFeature::createRules() const {
    return std::make_unique<WallBomb_AlgorithmExtension>(*this);
}

} // namespace zovav
