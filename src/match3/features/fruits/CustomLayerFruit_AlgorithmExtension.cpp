/*
 * Runs fruits that carry a number of layers and lose them through hits. init() turns the level's
 * probabilities into a creator for falling fruits, and registerHooks() filters hits and passes
 * accepted ones to performLayerDetonation(), which derived rules may replace along with
 * canLayerFruitDetonate(). Layer changes that leave the fruit standing go through
 * changeFruitLayers(), which updates the board at once and plans the matching animation. Changes
 * are also reported to the solver.
 */
#include "match3/features/fruits/CustomLayerFruit_AlgorithmExtension.h"

namespace zovav {

void CustomLayerFruit_AlgorithmExtension::init() {
    // Entry 0 is the chance of a fruit with one layer, entry 1 of one with two, and so on.
    for (const float probability : kind_.getSettings(algorithm().levelInfo).layersProbability) {
        appearProbability_.push_back(toSpawnChance(probability));
    }
    if (std::ranges::any_of(appearProbability_, [](float chance) { return chance > 0.0f; })) {
        core().fruitSpawn.addFallingFruitCreator([this](Point) { return randomFruitCreator(); });
    }
}

void CustomLayerFruit_AlgorithmExtension::registerHooks(AlgorithmHooks& hooks) {
    hooks.calculatorFruit.push_back(calculator([this](const Hit& hit) -> std::optional<FruitDetonationResult> {
        // The cell is checked first, so canLayerFruitDetonate() can count on a fruit of this kind
        // being there.
        if (isValidFruitInCell(hit.cell) && kind_.config.allowDetonation &&
            (!hit.isNeighbour || kind_.config.detonateAsNeigboor) && canLayerFruitDetonate(hit)) {
            performLayerDetonation(hit);
        }
        // The result is empty even when the hit was taken, because the change to the board has
        // already been made above.
        return std::nullopt;
    }));
    hooks.hooksBeforeAnimationStart.push_back([this](int) {
        // The total needs a pass over the board, so it is counted just for simulations.
        if (isSimulation()) {
            reportLayerChange(LayerFruitChangeType::LayerRemaining, countLayersOnBoard());
        }
    });
}

std::optional<Fruit> CustomLayerFruit_AlgorithmExtension::randomFruitCreator() const {
    if (isMainLevelFinished()) {
        return std::nullopt;
    }
    for (int layers = 1; layers <= maxLayer(); ++layers) {
        // The first success wins, so small counts go first. If both chances are 0.5, one layer
        // comes up half the time, two layers a quarter, and nothing a quarter. There must be a
        // chance for every count up to maxLayer().
        if (random().chance(appearProbability_[layers - 1])) {
            return createFruitWithLayers(layers);
        }
    }
    return std::nullopt;
}

void CustomLayerFruit_AlgorithmExtension::performLayerDetonation(const Hit& hit) {
    removeLayerSinglePoint(hit.delay, hit.info, hit.point);
}

void CustomLayerFruit_AlgorithmExtension::removeFruit(int delay, FigureDetonation& info, Point point) {
    collectAim(delay, info, point);
    combos().removePointFruit(delay, info, point);
}

void CustomLayerFruit_AlgorithmExtension::addLayerSinglePoint(int delay, FigureDetonation& info, Point point) {
    // Does nothing for a fruit that is already full or has no valid count.
    if (const int layers = getFruitLayers(table().at(point)); layers > 0 && layers < maxLayer()) {
        reportLayerChange(LayerFruitChangeType::LayerAdded, 1);
        changeFruitLayers(delay, info, point, layers + 1, LayerFruitProcessingType::AddLayerFruit);
    }
}

void CustomLayerFruit_AlgorithmExtension::removeLayerSinglePoint(int delay, FigureDetonation& info, Point point) {
    const int layers = getFruitLayers(table().at(point));
    if (layers <= 0) {
        Log::error("CustomLayerFruit::removeLayerSinglePoint: not valid layers count");
        return;
    }
    // A fruit with 3 layers becomes one with 2, but the last layer takes the fruit and its aim
    // with it. onLayerRemoved() is called just when the fruit survives.
    if (layers == 1) {
        removeFruit(delay, info, point);
    } else {
        changeFruitLayers(delay, info, point, layers - 1, LayerFruitProcessingType::RemoveLayerFruit);
        onLayerRemoved(point);
    }
    reportLayerChange(LayerFruitChangeType::LayerRemoved, 1);
}

void CustomLayerFruit_AlgorithmExtension::setLayerSinglePoint(int delay, FigureDetonation& info, Point point,
                                                              int layers) {
    // The count is not checked here, so callers must pass a valid one.
    reportLayerChange(LayerFruitChangeType::LayerSet, 1);
    changeFruitLayers(delay, info, point, layers, LayerFruitProcessingType::SetLayerFruit);
}

void CustomLayerFruit_AlgorithmExtension::changeFruitLayers(int delay, FigureDetonation& info, Point point, int layers,
                                                            LayerFruitProcessingType mode) {
    const bool isRemoval = mode == LayerFruitProcessingType::RemoveLayerFruit;
    const int duration = isRemoval ? kind_.config.removeDuration : kind_.config.createDuration;
    Fruit& fruit = *table().at(point).fruit;
    // The fruit is replaced by a newly created one, so the old id has to be saved first for the
    // animation to name the fruit it changes.
    const int oldFruitId = fruit.id;
    fruit = createFruitWithLayers(layers);
    info.plan(kind_.stateChangeLayer, point, duration, delay, 0, LayerFruit_DetonationInfo{oldFruitId, fruit, mode});
}

Fruit CustomLayerFruit_AlgorithmExtension::createFruitWithLayers(int layers) const {
    // The layer count is stored as the line direction, through the kind's own conversion. The
    // colour is always Special, so it says nothing about the count.
    return algorithm().createFruit(StandartFruitColor::Special, kind_.fruitType,
                                   kind_.convertLayerToLineDirection(layers));
}

void CustomLayerFruit_AlgorithmExtension::reportLayerChange(LayerFruitChangeType type, int quantity) const {
    core().solver.onFruitLayerChanged(kind_.fruitType, type, quantity);
}

BoardPoints CustomLayerFruit_AlgorithmExtension::findFruitPoints() const {
    return table().findPoints([this](const Cell& cell) { return isValidFruitInCell(cell); });
}

int CustomLayerFruit_AlgorithmExtension::countLayersOnBoard() const {
    int layers = 0;
    for (const Point point : findFruitPoints()) {
        // A count below zero adds nothing, so it cannot lower the total of the others.
        layers += std::max(0, getFruitLayers(table().at(point)));
    }
    return layers;
}

} // namespace zovav
