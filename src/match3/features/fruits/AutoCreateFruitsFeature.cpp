/*
 * Drops special pieces in among the falling fruits by chance, and removes them with one hit,
 * optionally leaving a layer behind. The feature reads the chance from the level into a settings
 * slot, and createRules() picks the rules class by the config's spread. Those rules take the
 * settings back in init(), register a fruit creator if the chance is above zero, and answer hits
 * through a calculator hook. The two spreading variants change just one step, onFruitDetonated(),
 * and need a product in the config.
 */
#include "match3/features/fruits/AutoCreateFruitsFeature.h"

#include "match3/features/KindSettings.h"
#include "match3/features/layers/Layers_AlgorithmExtension.h"

namespace zovav {

namespace {

/// Makes the piece appear, and collects it like a normal fruit that neighbour hits take too.
class CustomFruit_AlgorithmExtension : public KindRules {
public:
    explicit CustomFruit_AlgorithmExtension(const AutoCreateFruitsFeature& kind) : KindRules(kind), kind_(kind) {}

    void init() final {
        // Without a product the pointer stays null, which suits the plain rules because they never
        // call product().
        if (!kind_.config.product.empty()) {
            product_ = Layers_AlgorithmExtension::find(algorithm(), kind_.config.product);
        }
        const AutoCreateFruitsFeature::Settings settings = kind_.getSettings(algorithm().levelInfo);
        appearProbability_ = toSpawnChance(settings.probability);
        // With no chance of appearing, no creator is added at all, so on_start has no effect on
        // its own. Pieces placed by the level still react to hits.
        if (appearProbability_ > 0.0f) {
            const RandomFruitCreator creator = [this](Point) { return createFruit(); };
            core().fruitSpawn.addFallingFruitCreator(creator);
            if (settings.onStart) {
                core().fruitSpawn.addStartFruitCreator(creator);
            }
        }
    }

    void registerHooks(AlgorithmHooks& hooks) final {
        if (kind_.config.allowDetonation) {
            hooks.calculatorFruit.push_back(calculator([this](const Hit& hit) { return detonateFruit(hit); }));
        }
    }

protected:
    // Runs after the aim is collected and before the piece is taken off the board.
    virtual void onFruitDetonated(const Hit& /*hit*/) {}

    Layers_AlgorithmExtension& product() const { return *product_; }

private:
    std::optional<Fruit> createFruit() const {
        // The finished check comes first, so no random number is drawn once the main level is
        // over. An empty result means that this kind offers no piece.
        if (isMainLevelFinished() || !random().chance(appearProbability_)) {
            return std::nullopt;
        }
        const auto& templates = kind_.config.fruitTemplateMultiple;
        // The empty case is handled apart so that pick() never gets an empty list. It gives a
        // piece with colour 0 and direction 0.
        const auto [color, direction] =
            templates.empty() ? AutoCreateFruitsFeature::Template{} : random().pick(templates);
        return algorithm().createFruit(color, kind_.fruitType, direction);
    }

    int getTaskTag(const Fruit& fruit) const {
        switch (kind_.config.taskTag) {
            case AutoCreateFruitsFeature::TaskTag::Color: return fruit.color;
            case AutoCreateFruitsFeature::TaskTag::LineDirection: return fruit.lineDirection;
            default: return 0;
        }
    }

    std::optional<FruitDetonationResult> detonateFruit(const Hit& hit) {
        // The fruit is tested before its type is read, as a cell may be empty. An empty result
        // leaves the hit to others.
        if (!hit.cell.fruit || hit.cell.fruit->type != kind_.fruitType ||
            (hit.isNeighbour && !kind_.config.detonateAsNeigboor)) {
            return std::nullopt;
        }
        // The tag comes from the fruit itself, so this has to happen before the fruit is removed
        // below.
        collectAim(hit.delay, hit.info, hit.point, getTaskTag(*hit.cell.fruit));
        onFruitDetonated(hit);
        combos().removePointFruitExtended(hit.delay, hit.info, hit.point, kind_.config.allowAutoReplacement);

        FruitDetonationResult result = DefaultClickCombos::createFruitNormalResult(hit.delay);
        result.removeBottomLayer = kind_.config.removeBottomLayers;
        return result;
    }

    // Held by reference, so the feature must outlive its rules.
    const AutoCreateFruitsFeature& kind_;
    Layers_AlgorithmExtension* product_ = nullptr;
    float appearProbability_ = 0.0f;
};

/// Leaves a layer in its own cell.
class FruitLayer_AlgorithmExtension final : public CustomFruit_AlgorithmExtension {
public:
    using CustomFruit_AlgorithmExtension::CustomFruit_AlgorithmExtension;

private:
    void onFruitDetonated(const Hit& hit) override {
        // Adds a layer just where there is none, so repeated pieces in one cell do not stack them
        // up.
        if (product().getLayers(hit.cell) == 0) {
            product().addLayerSinglePoint(hit.delay, hit.info, hit.point);
        }
    }
};

/// Splashes a layer over the 3 × 3 cells around it, after the detonation, so that this does not wipe it off again.
class DarkJellyFruit_AlgorithmExtension final : public CustomFruit_AlgorithmExtension {
public:
    using CustomFruit_AlgorithmExtension::CustomFruit_AlgorithmExtension;

private:
    void onFruitDetonated(const Hit& hit) override {
        PointList candidates;
        for (int dx = -1; dx <= 1; ++dx) {
            for (int dy = -1; dy <= 1; ++dy) {
                // Cells outside the board drop out here: around a piece in a corner, at most 4 of
                // the 9 points remain.
                if (const Point point = hit.point + Point{dx, dy}; canPlaceNewLayer(point)) {
                    candidates.push_back(point);
                }
            }
        }
        if (!candidates.empty()) {
            // The list is captured by copy because the local one is gone by the time the action
            // runs.
            core().detonation.addDelayedAction([this, candidates] {
                addNewLayers(candidates);
                return true;
            });
        }
    }

    void addNewLayers(const PointList& candidates) const {
        // The wait is worked out from the planner for all the cells together, so the whole splash
        // starts with one delay.
        const int delay = algorithm().taskPlanner.getMinDelayForPoints(candidates, 0);
        FigureDetonation info = FigureDetonation::createEmpty(algorithm());
        for (const Point point : candidates) {
            // Checked again because the board may have changed since the hit, for example through
            // another splash over the same cells.
            if (canPlaceNewLayer(point)) {
                product().addLayerSinglePoint(delay, info, point);
            }
        }
        // This detonation is created here and belongs to no hit, so it has to be sent to the
        // animation explicitly.
        core().calculateDetonation.sendToAnimation(info);
    }

    bool canPlaceNewLayer(Point point) const {
        const Cell* cell = table().getCell(point);
        return cell && product().canPlaceNewLayer(*cell);
    }
};

} // namespace

// The base reads the parameter and not the member, since config is not yet constructed at that
// point. The config is copied, but its names are views, so the text behind them must outlive the
// feature.
AutoCreateFruitsFeature::AutoCreateFruitsFeature(const Config& kindConfig)
    : CustomFruitFeature(kindConfig.featureName, kindConfig.aim, kindConfig.product), config(kindConfig) {}

void AutoCreateFruitsFeature::init() {
    if (config.joinsGroups) {
        Fruit::registerColorFruitType(fruitType);
    }
}

bool AutoCreateFruitsFeature::readLevelInfo(LevelInfo& level) const {
    // The key alone is enough for a true result, even with a probability of zero.
    if (const std::optional<KindSettings> object = KindSettings::read(level, config.levelInfoField)) {
        level.getExtensionInfo<Settings>(settingsId_) = {object->getFloat("probability"), object->getBool("on_start")};
        return true;
    }
    // Placing one is enough for the pieces that spread. A collectable without its key is inert.
    return config.spread != Spread::None && isPredefined(level, fruitType);
}

AutoCreateFruitsFeature::Settings AutoCreateFruitsFeature::getSettings(const LevelInfo& level) const {
    // A level that places the piece without the key has no stored settings. The defaults then give
    // a zero chance, so none fall in.
    const auto* settings = level.findExtensionInfo<Settings>(settingsId_);
    return settings ? *settings : Settings{};
}

std::unique_ptr<AlgorithmExtension> AutoCreateFruitsFeature::createRules() const {
    switch (config.spread) {
        case Spread::OwnCell: return std::make_unique<FruitLayer_AlgorithmExtension>(*this);
        case Spread::Surroundings: return std::make_unique<DarkJellyFruit_AlgorithmExtension>(*this);
        default: return std::make_unique<CustomFruit_AlgorithmExtension>(*this);
    }
}

} // namespace zovav
