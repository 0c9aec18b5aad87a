#pragma once

#include "match3/engine/AlgorithmExtension.h"
#include "match3/engine/standard/ComboUtils.h"
#include "match3/engine/standard/Default_Lines.h"

#include <memory>

namespace zovav {

/// The standard rules of one game, and the services with which features remove and place fruits.
class DefaultClickCombos final : public AlgorithmExtension {
public:
    static constexpr int ID = 1;

    DefaultClickCombos();
    ~DefaultClickCombos() override;

    int getId() const override { return ID; }
    void init() override;
    void registerHooks(AlgorithmHooks& hooks) override;

    /// Bursts the cell's fruit like a normal one, if it has one that can be hit. Counts no aim and hits nothing.
    void removePointFruit(int delay, FigureDetonation& info, Point point) {
        removePointFruitExtended(delay, info, point, false);
    }
    /// The same; if allowed, the special fruit that the record leaves at the point takes the cell.
    void removePointFruitExtended(int delay, FigureDetonation& info, Point point, bool allowAutoReplace);
    /// If the cell holds a fruit, bursts it and puts `fruit` in its place.
    void addCustomFruit(const Fruit& fruit, int delay, FigureDetonation& info, Point point, Cell& cell);
    /// A new fruit of the type, with a random colour or direction where it needs one.
    Fruit getRandomFruit(int fruitType);
    /// The answer of a plain fruit: its neighbours are hit at `delay`, and one layer below it goes.
    static FruitDetonationResult createFruitNormalResult(int delay) {
        return ComboUtils::createFruitNormalResult(delay);
    }
    Default_Lines& lines();

private:
    struct Rules;

    bool detonateFigure(int delay, FigureDetonation& info);
    std::optional<FruitDetonationResult> detonateFruit(int delay, FigureDetonation& info, Point point, Cell& cell);
    FruitDetonationResult normalFruit(int delay, FigureDetonation& info, Point point, Cell& cell);
    bool applyStandartBooster(Point point, Booster booster);
    void applyBombBooster(Point point);
    void markLargeGroups(std::span<const Figure> figures);

    std::unique_ptr<Rules> rules_;
};

} // namespace zovav
