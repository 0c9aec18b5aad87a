/*
 * Connects the standard rules to the engine through hooks for tapped groups, hit fruits, boosters
 * and newly found figures. A tapped group is first matched against the rewards for large groups,
 * and otherwise goes to the combinations of special fruits. Hit fruits are passed on by type to
 * the rule that knows them. The rule objects are made in init, so whatever uses rules_ has to run
 * after it.
 */
#include "match3/engine/standard/DefaultClickCombos.h"

#include "match3/engine/VevidOrare3Core.h"
#include "match3/engine/plan/CoreStates.h"
#include "match3/engine/standard/Default_Bomb.h"
#include "match3/engine/standard/Default_BonusScore.h"
#include "match3/engine/standard/Default_Combinations.h"
#include "match3/engine/standard/Default_SuperFruit.h"

namespace zovav {

namespace {

// The hit lands at 660, which is 168 before the booster's animation ends.
constexpr int kBombBoosterDuration = 828;
constexpr int kBombBoosterHitDelay = 660;

/// What a group of at least `minSize` normal fruits leaves behind.
struct GroupReward {
    int minSize;
    int fruitType;
    int marker;
};

// The search runs from the top and the first match wins, so an entry has to stand above those with
// a smaller minSize or it is never reached.
constexpr GroupReward kGroupRewards[] = {
    {Default_SuperFruit::MinPointsNumber, StandartFruitType::Super, StandartFruitLineDirection::CreatesSuper},
    {Default_Bomb::MinPointsNumber, StandartFruitType::Bomb, StandartFruitLineDirection::CreatesBomb},
    {Default_Lines::MinPointsNumber, StandartFruitType::Line, StandartFruitLineDirection::CreatesLine},
};

const GroupReward* findReward(const Figure& figure) {
    for (const GroupReward& reward : kGroupRewards) {
        // Special figures get no reward whatever their size; they belong to the combinations.
        if (!figure.isSpecial() && figure.size() >= reward.minSize) {
            return &reward;
        }
    }
    return nullptr;
}

// A normal fruit has no direction of its own, so the field serves as the mark of what its group
// would create. It is written first, so that the state change is built from the fruit with its new
// marker.
StateChange setMarker(Fruit& fruit, Point point, int marker) {
    fruit.lineDirection = marker;
    return StateChange::create(DefaultFruitStates::ChangeLineDirection, point, 0, 0, fruit.id,
                               Default_ChangeLineDirectionInfo{fruit});
}

} // namespace

/// The parts of the standard rules. They need the game, so they are made in `init`.
struct DefaultClickCombos::Rules {
    explicit Rules(VevidOrare3Core& core)
        : comboUtils(core), superFruit(core, comboUtils), bomb(core), lines(core), bonusScore(core),
          combinations(core, comboUtils, bomb, lines) {}

    // Members are built in the order of declaration. comboUtils, bomb and lines have to stand
    // above superFruit and combinations, which receive them in their constructors.
    ComboUtils comboUtils;
    Default_SuperFruit superFruit;
    Default_Bomb bomb;
    Default_Lines lines;
    Default_BonusScore bonusScore;
    Default_Combinations combinations;
};

// Both are defined here because unique_ptr needs the complete Rules to destroy it, and the header
// only declares that type.
DefaultClickCombos::DefaultClickCombos() = default;
DefaultClickCombos::~DefaultClickCombos() = default;

void DefaultClickCombos::init() {
    rules_ = std::make_unique<Rules>(core());
    // The hook keeps a plain pointer to this object, as do those in registerHooks, so the object
    // has to outlive every call of them.
    core().detonation.hookAddBonusScore = [this] { rules_->bonusScore.addBonusScore(); };
}

void DefaultClickCombos::registerHooks(AlgorithmHooks& hooks) {
    hooks.figureCustomDetonations.emplace_back(std::bind_front(&DefaultClickCombos::detonateFigure, this));
    hooks.calculatorFruit.emplace_back(
        [this](int delay, FigureDetonation& info, Point point, Cell& cell, bool isNeighbour) {
            // No standard fruit minds what happens next to it.
            return isNeighbour ? std::nullopt : detonateFruit(delay, info, point, cell);
        });
    hooks.getBoosterCallback.emplace_back(std::bind_front(&DefaultClickCombos::applyStandartBooster, this));
    hooks.hooksOnFoundFigures.emplace_back(std::bind_front(&DefaultClickCombos::markLargeGroups, this));
}

void DefaultClickCombos::removePointFruitExtended(int delay, FigureDetonation& info, Point point,
                                                  bool allowAutoReplace) {
    Cell* cell = table().getCell(point);
    if (cell == nullptr || !cell->hasFruit()) {
        return;
    }
    // Without permission, or when the record leaves nothing at this point, this is empty and the
    // cell ends up without a fruit.
    const std::optional<Fruit> replacement = allowAutoReplace ? info.getReplacementFruit(point) : std::nullopt;
    // The burst needs the old fruit, so it is planned before the cell is overwritten.
    ComboUtils::removePointAsNormalFruit(delay, info, point, *cell->fruit, {.replacementFruit = replacement});
    cell->fruit = replacement;
}

void DefaultClickCombos::addCustomFruit(const Fruit& fruit, int delay, FigureDetonation& info, Point point,
                                        Cell& cell) {
    // An empty cell stays empty: the new fruit only ever takes the place of another.
    if (cell.fruit) {
        ComboUtils::removePointAsNormalFruit(delay, info, point, *cell.fruit, {.replacementFruit = fruit});
        cell.fruit = fruit;
    }
}

Fruit DefaultClickCombos::getRandomFruit(int fruitType) {
    return rules_->comboUtils.getRandomFruit(fruitType);
}

Default_Lines& DefaultClickCombos::lines() {
    return rules_->lines;
}

// True means that the group has been dealt with. Ordinary groups below the smallest reward and
// single special fruits give false.
bool DefaultClickCombos::detonateFigure(int delay, FigureDetonation& info) {
    const GroupReward* reward = findReward(info.figure);
    if (reward == nullptr) {
        return rules_->combinations.processSpecialFigure(delay, info);
    }
    rules_->comboUtils.detonateFlyAnimation(delay, info, reward->fruitType);
    if (reward->fruitType == StandartFruitType::Super) {
        core().fruitCounter.countSuperFruitsByLevel();
    }
    return true;
}

std::optional<FruitDetonationResult> DefaultClickCombos::detonateFruit(int delay, FigureDetonation& info, Point point,
                                                                       Cell& cell) {
    // The cell must hold a fruit here. Types outside the four standard ones get no answer.
    switch (cell.fruit->type) {
        case StandartFruitType::Normal: return normalFruit(delay, info, point, cell);
        case StandartFruitType::Line: return rules_->lines.lineFruit(delay, info, point, cell);
        case StandartFruitType::Bomb: return rules_->bomb.bombFruit(delay, info, point, cell);
        case StandartFruitType::Super: return rules_->superFruit.superFruit(delay, info, point, cell);
        default: return std::nullopt;
    }
}

FruitDetonationResult DefaultClickCombos::normalFruit(int delay, FigureDetonation& info, Point point, Cell& cell) {
    const Fruit fruit = *cell.fruit;
    // In a large group this puts the created special fruit into the target cell, since
    // detonateFlyAnimation sets the replacement before it processes that point.
    cell.fruit = info.getReplacementFruit(point);
    info.waitUntilMovedownDoneBeforeDetonation = true;
    // Only the show depends on recording; the change of the cell and the count for the aims happen
    // either way.
    if (info.isRecording()) {
        ComboUtils::removePointAsNormalFruit(delay, info, point, fruit,
                                             {.normalSoundId = cell.fruit ? 0 : 1, .replacementFruit = cell.fruit});
    }
    core().aims.onAimIsCollected(delay, info, point, TaskType::AimFruits, fruit.color);
    return createFruitNormalResult(delay);
}

bool DefaultClickCombos::applyStandartBooster(Point point, Booster booster) {
    if (booster == Booster::Stripes) {
        rules_->lines.applyLineBooster(point);
    } else if (booster == Booster::Bomb) {
        applyBombBooster(point);
    } else {
        return false;
    }
    return true;
}

void DefaultClickCombos::applyBombBooster(Point point) {
    FigureDetonation info = FigureDetonation::createFromPoint(algorithm(), point);
    info.plan(DefaultFruitStates::BoosterAnimation, point, kBombBoosterDuration, 0);
    // The booster only hits its own point here; what the hit does depends on the fruit in that
    // cell.
    core().calculateDetonation.processFigurePoint(info, point, kBombBoosterHitDelay);
    core().calculateDetonation.sendToAnimation(info);
}

void DefaultClickCombos::markLargeGroups(std::span<const Figure> figures) {
    TaskPlanner& planner = algorithm().taskPlanner;
    // Holds the points of all rewarded groups, including fruits whose marker was already right, so
    // that the second pass leaves them alone.
    BoardPoints marked;
    for (const Figure& figure : figures) {
        const GroupReward* reward = findReward(figure);
        if (reward == nullptr) {
            continue;
        }
        std::vector<StateChange> changes;
        for (Point point : figure.points()) {
            marked.push_back(point);
            // Only fruits whose marker differs are changed. If a group of bomb size grows by one
            // fruit and keeps its reward, just the new fruit gets a state change.
            if (Fruit& fruit = *table().at(point).fruit; fruit.lineDirection != reward->marker) {
                changes.push_back(setMarker(fruit, point, reward->marker));
            }
        }
        // The changes of one group are added in one call with one start delay.
        planner.addTasksWithDelayAsLastTimeframe(planner.getMinStartDelay(changes, 0), changes);
    }

    table().forEach([&](Cell& cell, Point point) {
        const bool hasMarker =
            cell.fruit && cell.fruit->isNormal() && cell.fruit->lineDirection != FruitLineDirection::None;
        if (hasMarker && !marked.contains(point)) {
            planner.addTaskWithDelayAsLastTimeframe(0, setMarker(*cell.fruit, point, FruitLineDirection::None));
        }
    });
}

} // namespace zovav
