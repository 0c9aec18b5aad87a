/*
 * Lets pieces fall and refills the board, changing the table at once and planning a movement for
 * the presentation. fallDown visits the cells level by level in the order that paths_ gives, and
 * hands each one that can leave to the spawn, single or multi-cell variant. That variant asks
 * findLanding where the fall ends, writes the piece there and lets planMovement turn the same path
 * into timed segments. Callers repeat fallDown until it returns 0, which also resets the count
 * that stops pieces from circling through portals.
 */
#include "match3/engine/steps/Core_FallDown.h"

#include "match3/engine/VevidOrare3Core.h"
#include "match3/engine/plan/CoreStates.h"
#include "match3/engine/plan/FallDownMovement.h"
#include "platform/Log.h"

#include <algorithm>

namespace zovav {

namespace {

constexpr int kNone = FallPaths::kNone;
constexpr int kMaxSegments = 1000;
/// Far more than a cycle needs to fill up, if anything feeds it.
constexpr int kMaxCycleMovementsPerCell = 4;

} // namespace

Core_FallDown::Core_FallDown(VevidOrare3Core& core)
    : CoreStep(core), paths_(table_, algorithm_.levelInfo.coreInfo.portals), newFruitY_(table_.width()) {}

int Core_FallDown::fallDown() {
    std::ranges::fill(newFruitY_, 0);
    const std::vector<std::vector<int>>& levels = paths_.moveLevels();
    int movements = 0;
    for (std::size_t level = 1; level < levels.size(); ++level) {
        movements += fallFromLevel(levels[level]);
    }
    if (movements == 0) {
        cycleMovements_ = 0;
    }
    return movements;
}

int Core_FallDown::getDelayOverPoints(std::span<const Point> points, int pauseBeforeStart) const {
    SmallVector<bool, 128> isVisited(table_.cellCount(), false);
    int delay = 0;
    for (Point point : points) {
        if (!table_.contains(point)) {
            continue;
        }
        // The walk starts above the point. A visited cell ends it, since what lies above that cell
        // has been counted: with points at heights 3 and 5 of a plain column, in that order, the
        // second walk stops at once. This also ends a walk round a cycle.
        for (int cell = paths_[table_.indexOf(point)].up; cell != kNone && !isVisited[cell]; cell = paths_[cell].up) {
            isVisited[cell] = true;
            delay = std::max(delay, algorithm_.taskPlanner.getMinDelayForPoint(table_.pointOf(cell), pauseBeforeStart));
        }
    }
    return delay;
}

int Core_FallDown::fallFromLevel(std::span<const int> level) {
    int movements = 0;
    // Spawn cells take turns, one fruit each, until their columns are full.
    for (bool again = true; again;) {
        const int movementsBefore = movements;
        bool hasSpawnCell = false;
        for (int from : level) {
            const Cell& cell = table_.atIndex(from);
            hasSpawnCell |= cell.fruitSpawn;
            if (canLeave(from) && cell.canFallDown() && !cell.isMultiCellPart()) {
                const bool hasMoved = cell.fruitSpawn            ? spawnFruit(from)
                                      : cell.isMultiCellCenter() ? dropMultiFruit(from)
                                                                 : dropFruit(from);
                movements += hasMoved ? 1 : 0;
            }
        }
        // A level without a spawn cell gets one pass. With three free cells under a single spawn
        // cell, three passes place a fruit each, and the fourth, placing none, ends the loop.
        again = hasSpawnCell && movements > movementsBefore;
    }
    return movements;
}

bool Core_FallDown::spawnFruit(int from) {
    const std::optional<Landing> landing = findLanding(from, nullptr);
    if (!landing) {
        return false;
    }
    // Fruits that enter a column from above in one step queue up a cell apart.
    const Point point = table_.pointOf(from);
    const int topCellY = core_.fruitSpawn.getTopCellY(point.x);
    // With topCellY 8 and a spawn cell at height 8, three fruits spawned in one step start at
    // heights 8, 9 and 10. Spawn cells lower down neither raise their fruits nor add to the count.
    const int raise = topCellY > 0 && point.y >= topCellY ? newFruitY_[point.x]++ : 0;

    std::optional<Fruit>& fruit = table_.atIndex(landing->cell).fruit;
    fruit = core_.fruitSpawn.createFallDownFruit({point.x, point.y + raise});
    planMovement(from, *landing, *fruit, raise);
    return true;
}

bool Core_FallDown::dropFruit(int from) {
    if (hasCircledTooLong(from)) {
        return false;
    }
    // The piece is lifted first, so that it does not stand in its own way.
    const Fruit fruit = table_.atIndex(from).takeFruit();
    const std::optional<Landing> landing = findLanding(from, nullptr);
    table_.atIndex(landing ? landing->cell : from).fruit = fruit;
    if (landing) {
        planMovement(from, *landing, fruit, 0);
    }
    return landing.has_value();
}

bool Core_FallDown::dropMultiFruit(int from) {
    // The copy keeps parts valid while the fruits are taken out of their cells.
    const Fruit mainFruit = *table_.atIndex(from).fruit;
    const MultiFruitParts& parts = *mainFruit.multiFruitParts;
    if (!canMultiFruitLeave(from, parts) || hasCircledTooLong(from)) {
        return false;
    }

    // All parts are lifted before the search, because the new footprint may overlap the present
    // one. They go back by their offsets, to the old place if there is no landing.
    SmallVector<FruitPoint, 9> lifted;
    table_.forEachMultiCell(table_.pointOf(from), parts, [&](Point, Cell* cell, Point offset, bool) {
        if (cell != nullptr && cell->fruit) {
            lifted.push_back({cell->takeFruit(), offset});
        }
    });
    const std::optional<Landing> landing = findLanding(from, &parts);
    const Point mainPoint = table_.pointOf(landing ? landing->cell : from);
    for (const auto& [fruit, offset] : lifted) {
        table_.at(mainPoint + offset).fruit = fruit;
    }
    if (landing) {
        planMovement(from, *landing, mainFruit, 0);
    }
    return landing.has_value();
}

bool Core_FallDown::canLeave(int cell) const {
    const int gate = paths_[cell].gate;
    return gate != kNone && table_.atIndex(gate).canFallInto();
}

bool Core_FallDown::canMultiFruitLeave(int cell, const MultiFruitParts& parts) const {
    // Cells are numbered row by row, so a piece past the right edge would run on into the next
    // row. With 9 columns, width 3 at x 7 gives 10 and is refused.
    if (table_.pointOf(cell).x + parts.width > table_.width()) {
        return false;
    }
    bool isRowBelowShowable = true;
    for (int bottom = cell; bottom < cell + parts.width; ++bottom) {
        if (!canLeave(bottom)) {
            return false;
        }
        isRowBelowShowable &= bottom >= table_.width() && table_.atIndex(bottom - table_.width()).showable;
    }
    if (isRowBelowShowable) {
        return true;
    }

    // It passes over a hole only if the whole of it fits somewhere below.
    do {
        // Say showableBelow leads from row 5 to row 3 and then to row 2. A piece two rows high is
        // tried at row 3 first, where its upper half would lie in the hole of row 4, and then at
        // row 2, where it fits if those cells are free.
        for (int bottom = cell; bottom < cell + parts.width; ++bottom) {
            const int below = paths_[bottom].showableBelow;
            if (below == kNone || !table_.atIndex(below).canFallInto()) {
                return false;
            }
        }
        cell = paths_[cell].showableBelow;
    } while (!isFootprintFree(cell, parts));
    return true;
}

bool Core_FallDown::isFootprintFree(int cell, const MultiFruitParts& parts) const {
    bool isFree = true;
    table_.forEachMultiCell(table_.pointOf(cell), parts, [&](Point, const Cell* covered, Point, bool) {
        isFree &= covered != nullptr && covered->showable && covered->canFallInto();
    });
    return isFree;
}

/// Pieces on a cycle stop at one another, so no single path is endless; but with a gap left they chase each other
/// round.
bool Core_FallDown::hasCircledTooLong(int from) {
    // The count includes attempts that find no landing. On 81 cells the limit is 324; the next
    // attempt is refused, and so are later ones until a step without movements resets the count.
    if (!isOnOpenCycle(from) || ++cycleMovements_ <= kMaxCycleMovementsPerCell * table_.cellCount()) {
        return false;
    }
    reportCycle(from);
    return true;
}

bool Core_FallDown::isOnOpenCycle(int from) const {
    if (!paths_[from].isOnCycle) {
        return false;
    }
    int cell = from;
    do {
        const int gate = paths_[cell].gate;
        // This asks for blockMovement and not canFallInto, since a cell that is merely occupied
        // can empty again and let the chase go on.
        if (gate == kNone || table_.atIndex(gate).blockMovement) {
            return false;
        }
        cell = paths_[cell].down;
    } while (cell != from);
    return true;
}

std::optional<Core_FallDown::Landing> Core_FallDown::findLanding(int from, const MultiFruitParts* parts) {
    // A path may run out over a hole or in the spawn row; the piece then stops at the last place that can hold it.
    std::optional<Landing> landing;
    int cell = from;
    int segments = 1;
    for (int steps = 1; parts != nullptr ? canMultiFruitLeave(cell, *parts) : canLeave(cell); ++steps) {
        cell = paths_[cell].down;
        // The count starts at 1, so the 1000th portal exit ends the search. The piece then gets no
        // landing, even if the path has passed a cell that could hold it.
        if (paths_[cell].isPortalExit && ++segments > kMaxSegments) {
            reportCycle(cell);
            return std::nullopt;
        }
        if (parts != nullptr ? isFootprintFree(cell, *parts) : table_.atIndex(cell).showable) {
            landing = {cell, steps};
        }
    }
    return landing;
}

void Core_FallDown::reportCycle(int cell) {
    if (!std::exchange(isCycleReported_, true)) {
        Log::info("Cycle: {}", table_.pointOf(cell).ToString());
        Log::error("Portal Cycle Detected Lev={}", algorithm_.levelInfo.levelId);
    }
}

void Core_FallDown::planMovement(int from, Landing landing, const Fruit& fruit, int raise) {
    TaskPlanner& planner = algorithm_.taskPlanner;
    // The caller has already changed the board, so leaving here skips only the presentation.
    if (planner.noAnimationMode) {
        return;
    }
    const Point point = table_.pointOf(from);
    const Cell& source = table_.atIndex(from);

    StateChange change = StateChange::create(CoreStates::MoveFruitDown, point, 0, 0);
    auto& movement = change.argument.emplace<FallDownMovement>();
    movement.moveFruit = fruit;
    movement.isNewFruit = source.fruitSpawn;
    movement.smoothlyAppearing = source.smoothlyAppearing;
    movement.startPoint = {point.x, point.y + raise};
    movement.finalPoint = table_.pointOf(landing.cell);

    PointList segment;
    for (int y = movement.startPoint.y; y >= point.y; --y) {
        segment.push_back({point.x, y});
    }
    for (int step = 0, cell = from; step < landing.steps; ++step) {
        cell = paths_[cell].down;
        if (paths_[cell].isPortalExit) {
            // A fall from (1,3) to (1,2), through a portal to (5,6) and on to (5,5) gives the
            // segments (1,3), (1,2) and (1,2), (5,6), (5,5). portalSegment gets 0, the index of
            // the segment that ends at the entry.
            movement.portalSegment.push_back(static_cast<int>(movement.segments.size()));
            movement.segments.push_back(segment);
            segment = {segment.back()};
        }
        segment.push_back(table_.pointOf(cell));
    }
    movement.segments.push_back(segment);
    FallTiming::assignTiming(movement);

    change.duration = movement.fullTime.to;
    // This is a copy because movement lives inside change, which is moved away in the next call.
    const auto frames = movement.pointDelays;
    planner.addTaskWidthDelayAndCustomTimeframes(planner.getMinStartDelayDictionary(frames), std::move(change), frames);
}

} // namespace zovav
