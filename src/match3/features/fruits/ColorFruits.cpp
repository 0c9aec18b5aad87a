/*
 * Rules for fruits that store a colour where other layered fruits store a number of layers. The
 * base class accepts or rejects a hit by that colour and removes the whole fruit at once. One
 * variant adds a hidden state that the first hit turns into a colour, and the other changes the
 * colour after every move. Both write colours through setColor(), which ignores values that are
 * not piece colours.
 */
#include "match3/features/fruits/CustomLayerFruit_AlgorithmExtension.h"
#include "match3/features/fruits/LayerFruitRules.h"

namespace zovav {

namespace {

/// Goes with one direct hit, or one group of its own colour beside it. Its layer count is that colour.
class AnyColorFruitBase_AlgorithmExtension : public CustomLayerFruit_AlgorithmExtension {
public:
    using CustomLayerFruit_AlgorithmExtension::CustomLayerFruit_AlgorithmExtension;

protected:
    bool canLayerFruitDetonate(const Hit& hit) override {
        const int color = getFruitLayers(hit.cell);
        // A fruit with count 3 goes when a group whose main colour is 3 is matched beside it, but
        // not for a group of colour 2. A direct hit needs no match, just a count above zero.
        return hit.isNeighbour ? isPieceColor(color) && hit.info.isMainFigureColor(color) : color > 0;
    }

    void performLayerDetonation(const Hit& hit) override {
        // The inherited version would take off one layer, turning colour 5 into colour 4. Here the
        // fruit goes whole and is reported as a single layer.
        reportLayerChange(LayerFruitChangeType::LayerRemoved, 1);
        removeFruit(hit.delay, hit.info, hit.point);
    }

    void setColor(int delay, FigureDetonation& info, Point point, int color) {
        if (isPieceColor(color)) {
            setLayerSinglePoint(delay, info, point, color);
        }
    }
};

/// Takes its colour from the first hit.
class UnknownColorFruit_AlgorithmExtension final : public AnyColorFruitBase_AlgorithmExtension {
public:
    using AnyColorFruitBase_AlgorithmExtension::AnyColorFruitBase_AlgorithmExtension;

private:
    bool canLayerFruitDetonate(const Hit& hit) override {
        // A hidden fruit has no colour to match, so it accepts a neighbour hit of any colour.
        return isHidden(hit.cell) || AnyColorFruitBase_AlgorithmExtension::canLayerFruitDetonate(hit);
    }

    void performLayerDetonation(const Hit& hit) override {
        if (isHidden(hit.cell)) {
            // This hit is used up by the reveal. Removing the fruit takes another one, which then
            // follows the colour rule. If no piece colour comes out, the fruit stays hidden.
            setColor(hit.delay, hit.info, hit.point, revealColor(hit.info));
        } else {
            AnyColorFruitBase_AlgorithmExtension::performLayerDetonation(hit);
        }
    }

    bool isHidden(const Cell& cell) const { return getFruitLayers(cell) == maxLayer(); }
};

/// Steps backwards through the level's colours, one a move.
class AllColorPotion_AlgorithmExtension final : public AnyColorFruitBase_AlgorithmExtension {
public:
    using AnyColorFruitBase_AlgorithmExtension::AnyColorFruitBase_AlgorithmExtension;

    void registerHooks(AlgorithmHooks& hooks) override {
        // Without the inherited hooks the potion would change colour but ignore hits.
        AnyColorFruitBase_AlgorithmExtension::registerHooks(hooks);
        afterEveryMove(hooks, [this](int delay, FigureDetonation& info) {
            for (const Point point : findFruitPoints()) {
                setColor(delay, info, point, getNextColor(getFruitLayers(table().at(point))));
            }
        });
    }

private:
    int getNextColor(int color) const {
        const std::vector<int>& colors = core().fruitSpawn.getFruitColorsInt();
        const auto position = std::ranges::find(colors, color);
        // With the colours 1, 2, 4, a fruit goes from 4 to 2, from 2 to 1 and from 1 round to 4. A
        // colour the level does not use moves to the first one. The list must not be empty.
        if (position == colors.end()) {
            return colors.front();
        }
        return position == colors.begin() ? colors.back() : *std::prev(position);
    }
};

} // namespace

std::unique_ptr<AlgorithmExtension> createAnyColorFruitRules(const StandartLayerFruit& kind) {
    return std::make_unique<AnyColorFruitBase_AlgorithmExtension>(kind);
}

std::unique_ptr<AlgorithmExtension> createUnknownColorFruitRules(const StandartLayerFruit& kind) {
    return std::make_unique<UnknownColorFruit_AlgorithmExtension>(kind);
}

std::unique_ptr<AlgorithmExtension> createAllColorPotionRules(const StandartLayerFruit& kind) {
    return std::make_unique<AllColorPotion_AlgorithmExtension>(kind);
}

} // namespace zovav
