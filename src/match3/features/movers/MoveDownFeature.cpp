/*
 * Runs the supply of move-down pieces and the climbing of the climber kind. Supply counts the
 * pieces on the table and those that have entered the level, and the level's limits on both decide
 * whether refills may bring new ones. Climbers build on the same rules: they remember the row of
 * each piece by fruit id, and after a detonation those that have not fallen swap upwards. Every
 * entering piece passes through countPiece, which keeps the counts and the climbers' records in
 * step.
 */
#include "match3/features/movers/MoveDownFeature.h"

#include <bitset>

#include "match3/engine/plan/StateId.h"
#include "match3/features/KindSettings.h"
#include "match3/features/movers/ExitPiece_AlgorithmExtension.h"

namespace zovav {

namespace {

class MoveDown_AlgorithmExtension : public ExitPiece_AlgorithmExtension {
public:
    explicit MoveDown_AlgorithmExtension(const MoveDownFeature& kind)
        : ExitPiece_AlgorithmExtension(kind, kind.fruitType, 1), kind_(kind) {}

    void init() override {
        // A level without settings gives zeros. A maxOnTable of 0 then stops new pieces from
        // falling in, though those placed in the level are still counted and can be collected.
        limits_ = kind_.getSettings(algorithm().levelInfo);
        core().solver.preserve(supply_);
        core().fruitSpawn.addFallingFruitCreator([this](Point point) { return createFallingFruit(point); });
    }

    void registerHooks(AlgorithmHooks& hooks) override {
        ExitPiece_AlgorithmExtension::registerHooks(hooks);
        // Appended at the end, while the giant kind inserts its hook at the front, so the giant's
        // cells are already filled when this one counts and places pieces.
        hooks.hooksPredefinedFruitsAdded.push_back([this] { onPredefinedFruitsAdded(); });
        hooks.hooksBeforeAnimationStart.push_back([this](int) {
            supply_.triedColumns.reset();
            // The decision is taken once here and holds until the next animation start. With
            // maxOnTable 2 and two pieces on the table it is false, and collecting one of them in
            // the meantime brings no replacement yet.
            supply_.addFruitsOnNextMove = shouldAddFruits();
        });
    }

protected:
    /// A piece is on the board from the start, or about to fall in from the point.
    virtual void onPieceEntered(const Fruit& /*piece*/, Point /*point*/) {}

private:
    static constexpr float newProbability = 0.4f;

    struct Supply {
        int fruitOnTable = 0;
        int fruitOnLevel = 0;
        bool addFruitsOnNextMove = false;
        std::bitset<Table::kMaxSide> triedColumns; ///< A column has one chance a move.
    };

    // The level count is left alone, because maxOnLevel limits the pieces that have entered, not
    // those still present.
    void onCollected(Point) final { --supply_.fruitOnTable; }

    void onPredefinedFruitsAdded() {
        // Pieces placed by the level are counted first and go towards onStart: with onStart 3 and
        // one already placed, two more are added below.
        for (const Point point : findPieces()) {
            countPiece(*table().at(point).fruit, point);
        }
        PointList candidates;
        for (Point point{0, table().height() - 1}; point.x < table().width(); ++point.x) {
            const Cell& cell = table().at(point);
            // A top cell qualifies if it holds a normal fruit, which the piece then replaces, or
            // if it is empty, visible and open to movement.
            if (cell.fruit ? cell.fruit->isNormal() : cell.showable && !cell.blockMovement) {
                candidates.push_back(point);
            }
        }
        random().shuffle(candidates);
        for (const Point point : candidates) {
            // createPiece raises fruitOnTable, which ends the filling at onStart. With fewer
            // candidates than needed, the board starts with fewer pieces.
            if (supply_.fruitOnTable < limits_.onStart) {
                table().at(point).fruit = createPiece(point);
            }
        }
    }

    std::optional<Fruit> createFallingFruit(Point point) {
        // The limits are checked again besides the flag, because pieces created earlier in the
        // same refill may have used them up.
        if (!supply_.addFruitsOnNextMove || !shouldAddFruits() || supply_.triedColumns[point.x]) {
            return std::nullopt;
        }
        // The column is marked before the roll, so a failed roll uses it up as well. Otherwise a
        // column that refills five cells would roll five times and bring a piece far more often
        // than intended.
        supply_.triedColumns.set(point.x);
        if (!random().chance(newProbability)) {
            return std::nullopt;
        }
        return createPiece(point);
    }

    bool shouldAddFruits() const {
        // With maxOnLevel 5 and maxOnTable 2, four entered and one on the table allow another
        // piece. Once five have entered the answer is no, however few are left on the table.
        const bool isSpent = limits_.maxOnLevel != 0 && supply_.fruitOnLevel >= limits_.maxOnLevel;
        return !isSpent && supply_.fruitOnTable < limits_.maxOnTable;
    }

    Fruit createPiece(Point point) {
        const Fruit piece = algorithm().createFruit(StandartFruitColor::Special, kind_.fruitType);
        countPiece(piece, point);
        return piece;
    }

    void countPiece(const Fruit& piece, Point point) {
        ++supply_.fruitOnTable;
        ++supply_.fruitOnLevel;
        onPieceEntered(piece, point);
    }

    const MoveDownFeature& kind_;
    MoveDownFeature::Settings limits_;
    Supply supply_;
};

class Climber_AlgorithmExtension final : public MoveDown_AlgorithmExtension {
public:
    // The state id is copied here, so the feature's init, which creates it, has to run before the
    // rules are made.
    explicit Climber_AlgorithmExtension(const ClimberFeature& kind)
        : MoveDown_AlgorithmExtension(kind), climbState_(kind.state) {}

    void init() override {
        MoveDown_AlgorithmExtension::init();
        core().solver.preserve(climberFruitPositions_);
    }

    void registerHooks(AlgorithmHooks& hooks) override {
        MoveDown_AlgorithmExtension::registerHooks(hooks);
        hooks.callbacksDetonationFinish.push_back([this](const SingleDetonation& detonation) {
            if (detonation.hasSomethingDetonated()) {
                // Read once before the loop, so that all columns climb from the same time and a
                // climb planned for one does not push back the next.
                const int startTime = algorithm().taskPlanner.getLastTaskEndTime();
                for (int x = 0; x < table().width(); ++x) {
                    climbColumn(x, startTime);
                }
            }
            return false;
        });
    }

private:
    static constexpr int Delay = 30;

    struct Position {
        int fruitId;
        int row;
    };

    void onPieceEntered(const Fruit& piece, Point point) override {
        climberFruitPositions_.push_back({piece.id, point.y});
    }

    /// The row in which the climber at the point was last seen.
    int& recordedRow(Point point) {
        // The result of the search is used unchecked, so the fruit at the point must have been
        // recorded through onPieceEntered.
        return std::ranges::find(climberFruitPositions_, table().at(point).fruit->id, &Position::fruitId)->row;
    }

    static Point above(Point point) { return {point.x, point.y + 1}; }

    /// Climbers that stand on one another rise as a chain.
    void climbColumn(int x, int startTime) {
        PointList chain;
        // Going from the top down puts the highest climber at the front of the chain. Moving a
        // finished chain touches only rows already passed, so the rest of the scan is undisturbed.
        for (Point point{x, table().height() - 1}; point.y >= 0; --point.y) {
            if (!holdsPiece(table().at(point))) {
                moveChain(chain, startTime);
                chain.clear();
            } else if (point.y < recordedRow(point) || !canGoUp(point)) {
                // A climber that is lower than its record has fallen and rests this time; one that
                // is blocked also stays. Storing the current row lets it climb after the next
                // detonation if it has not fallen again.
                recordedRow(point) = point.y;
            } else if (!chain.empty() || !holdsPiece(table().at(above(point)))) {
                // Reached when the climber joins a chain or has no climber right above it. One
                // that stands under a climber that stays put is left out, as it has nothing to
                // swap with.
                chain.push_back(point);
            }
        }
        moveChain(chain, startTime);
    }

    bool canGoUp(Point point) const {
        const Cell& cell = table().at(point);
        const Cell& upper = table().at(above(point));
        // The climber's own cell must be free to move and the upper one visible and clickable.
        // Multi-cell pieces are refused, since a swap with one of their cells would tear them
        // apart.
        return !cell.blockMovement && !cell.blockDetonation && upper.showable && upper.canClickCell() &&
               !upper.isMultiCell();
    }

    void moveChain(const PointList& chain, int startTime) {
        if (chain.empty()) {
            return;
        }
        Point target = above(chain.front());
        if (!isSimulation()) {
            // Has to come before the swaps, because it reads the fruits at the places they start
            // from. A simulation has nothing to draw.
            planClimb(chain, target, startTime);
        }
        for (const Point point : chain) {
            // Swapping from the top carries the displaced fruit down through the chain. With
            // climbers in rows 3 and 2 and a fruit in row 4, the climbers end in rows 4 and 3 and
            // the fruit in row 2.
            std::swap(table().at(point).fruit, table().at(target).fruit);
            // The record rises with the climber. With the old row kept, a later fall back to that
            // row would go unnoticed.
            recordedRow(target) = target.y;
            target = point;
        }
    }

    void planClimb(const PointList& chain, Point swapPoint, int startTime) const {
        const Timeframe frame{startTime, startTime + ClimberFeature::AnimationDuration};
        ClimberMoveInfo move{{*table().at(swapPoint).fruit, swapPoint}, {}};
        // The swap cell and every cell of the chain get the same frame, as they all take part in
        // the one move.
        std::vector<PointTimeframe> frames{{swapPoint, frame}};
        for (const Point point : chain) {
            move.climbers.push_back({*table().at(point).fruit, point});
            frames.push_back({point, frame});
        }
        algorithm().taskPlanner.addTaskWidthDelayAndCustomTimeframes(
            Delay, StateChange::createNoPoint(climbState_, frame.duration(), startTime, 0, std::move(move)), frames);
    }

    int climbState_;
    SmallVector<Position, 16> climberFruitPositions_;
};

} // namespace

MoveDownFeature::MoveDownFeature(std::string_view name, std::string_view levelKey)
    : CustomFruitFeature(name, name), levelInfoField(levelKey) {}

void MoveDownFeature::init() {
    Fruit::registerConditionalType(fruitType);
}

bool MoveDownFeature::readLevelInfo(LevelInfo& level) const {
    const std::optional<KindSettings> object = KindSettings::read(level, levelInfoField);
    if (object) {
        // Stored only when the level has the key. getSettings falls back to default values
        // otherwise.
        level.getExtensionInfo<Settings>(settingsId_) = {.maxOnLevel = object->getInt("max_on_level"),
                                                         .maxOnTable = object->getInt("max_on_table"),
                                                         .onStart = object->getInt("on_start")};
    }
    return object.has_value();
}

MoveDownFeature::Settings MoveDownFeature::getSettings(const LevelInfo& level) const {
    const auto* settings = level.findExtensionInfo<Settings>(settingsId_);
    return settings ? *settings : Settings{};
}

std::unique_ptr<AlgorithmExtension> MoveDownFeature::createRules() const {
    return std::make_unique<MoveDown_AlgorithmExtension>(*this);
}

void ClimberFeature::init() {
    // The base init registers the fruit type, which climbers need as well; the rest creates the
    // ids of their own climb state.
    MoveDownFeature::init();
    StateId stateId = StateId::create();
    zone = stateId.zone();
    tag = stateId.createTag();
    state = stateId.createState(tag);
}

std::unique_ptr<AlgorithmExtension> ClimberFeature::createRules() const {
    return std::make_unique<Climber_AlgorithmExtension>(*this);
}

} // namespace zovav
