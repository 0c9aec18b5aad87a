/*
 * Settles which colours a level uses and how likely each one is, then fills the board and supplies
 * the fruits that fall in. The constructor copies the level's colours, applies the level's
 * assistance, and fixes the chances for the life of the object. Registered creators are asked
 * first for a piece, and a normal fruit is the answer when they all decline. A normal fruit that
 * falls in leaves its colour in the table under its column, where the next draw for that column
 * can be made to avoid it.
 */
#include "match3/engine/steps/Core_FruitSpawn.h"

#include "match3/engine/VevidOrare3Core.h"
#include "match3/engine/level/LevelJson.h"
#include "platform/Log.h"

#include <algorithm>

namespace zovav {

namespace {

/// What an assistance type does to the colours.
struct Assistance {
    int raisedColors = 0;
    float increase = 1.0f;
    float mixFruitProbability = 0.0f; ///< That a fruit must differ from the last one of its column.
    bool addsColor = false;
};

Assistance assistanceOf(LevelAssistanceType type) {
    using enum LevelAssistanceType;
    switch (type) {
        case Probability1Fruit20: return {.raisedColors = 1, .increase = 2.0f};
        case Probability1Fruit25: return {.raisedColors = 1, .increase = 2.5f};
        case Probability1Fruit28: return {.raisedColors = 1, .increase = 2.8f};
        case Probability2Fruit14: return {.raisedColors = 2, .increase = 1.4f};
        case Probability2Fruit15: return {.raisedColors = 2, .increase = 1.5f};
        case Probability2Fruit16: return {.raisedColors = 2, .increase = 1.6f};
        case HardAssistAddFruit: return {.addsColor = true};
        case HardAssistMixFruitSpawn: return {.mixFruitProbability = 1.0f};
        case HardAssistMixFruitSpawn05: return {.mixFruitProbability = 0.5f};
        case HardAssistMixFruitSpawn02: return {.mixFruitProbability = 0.2f};
        case HardAssistMixFruitSpawn03: return {.mixFruitProbability = 0.3f};
        case None: break;
    }
    return {};
}

void addUnusedColor(std::vector<int>& colors) {
    for (int color = StandartFruitColor::Green; color <= StandartFruitColor::Blue; ++color) {
        if (std::ranges::find(colors, color) == colors.end()) {
            colors.push_back(color);
            return;
        }
    }
}

std::optional<Fruit> createOtherFruit(std::span<const RandomFruitCreator> creators, Point point) {
    for (const RandomFruitCreator& create : creators) {
        if (std::optional<Fruit> fruit = create(point)) {
            return fruit;
        }
    }
    return std::nullopt;
}

} // namespace

Core_FruitSpawn::Core_FruitSpawn(VevidOrare3Core& core)
    : CoreStep(core), colors_(algorithm_.levelInfo.coreInfo.fruitColors), topCellY_(table_.width(), NO_TOP_Y) {
    const Assistance assistance = assistanceOf(algorithm_.assistanceType);
    // The colour must be added before initProbabilities() runs, because the chances are shared out
    // by the size of colors_.
    if (assistance.addsColor) {
        addUnusedColor(colors_);
    }
    // With a single colour no fruit could ever differ from the last.
    if (std::ranges::adjacent_find(colors_, std::not_equal_to()) != colors_.end()) {
        mixFruitProbability_ = assistance.mixFruitProbability;
    }
    initProbabilities(assistance.raisedColors, assistance.increase);
    initDefaultFruitSpawnPoints();
}

// With 5 colours and one of them raised by 2.0, the base is 0.2, the raised chance is 0.4, and the
// other four share the remaining 0.6 as 0.15 each.
void Core_FruitSpawn::initProbabilities(int raisedColors, float coefficient) {
    const int count = getColorsCount();
    raisedColors = std::max(std::min(raisedColors, count - 2), 0);
    const float base = 1.0f / static_cast<float>(count);
    float raised = base * coefficient;
    if (1.0f - raised * static_cast<float>(raisedColors) <= MIN_PROBABILITY) {
        Log::error("Wrong probability coefficient {} / {}, total fruits={}", raisedColors, coefficient, count);
        // Falling back to the base makes the others come out at the base too, so all colours are
        // equally likely.
        raised = base;
    }
    const float others = (1.0f - raised * static_cast<float>(raisedColors)) / static_cast<float>(count - raisedColors);

    probabilities_.assign(raisedColors, raised);
    probabilities_.resize(count, others);
    // probabilities_[i] belongs to colors_[i], so the shuffle is what picks the raised colours.
    algorithm_.random.shuffle(probabilities_);
}

void Core_FruitSpawn::initDefaultFruitSpawnPoints() {
    for (int x = 0; x < table_.width(); ++x) {
        // A column whose only playable cell is in row 0 gets none.
        for (int y = table_.height(); y >= 2; --y) {
            if (table_.at({x, y - 1}).showable) {
                // The spawn cell lies just above the topmost playable cell: if that one is in row
                // 8, the cell in row 9 is marked.
                table_.at({x, y}).fruitSpawn = true;
                topCellY_[x] = y;
                break;
            }
        }
    }
}

int Core_FruitSpawn::getTopCellY(int column) const {
    return column >= 0 && column < table_.width() ? topCellY_[column] : NO_TOP_Y;
}

void Core_FruitSpawn::addStartFruitCreator(RandomFruitCreator creator) {
    startFruitCreators_.push_back(std::move(creator));
}

void Core_FruitSpawn::addFallingFruitCreator(RandomFruitCreator creator) {
    fallingFruitCreators_.push_back(std::move(creator));
}

void Core_FruitSpawn::setCustomFruitSpawn(Point point, RandomFruitCreator creator) {
    // Dropping the old entry keeps one creator per point, so the latest call wins.
    std::erase_if(fallDownCustomFruitSpawns_, [point](const auto& spawn) { return spawn.first == point; });
    fallDownCustomFruitSpawns_.emplace_back(point, std::move(creator));
}

void Core_FruitSpawn::fillTableOnStart() {
    for (const auto& [fruit, point] : algorithm_.levelInfo.coreInfo.fruits) {
        if (Cell& cell = table_.at(point); cell.canPlacePredefinedFruit()) {
            cell.fruit = fruit;
        }
    }
    for (const std::function<void()>& hook : algorithm_.hooks.hooksPredefinedFruitsAdded) {
        hook();
    }
    table_.forEach([&](Cell& cell, Point point) {
        if (cell.canPlaceStartFruit()) {
            // One colour is drawn for each cell filled here, even if a creator then supplies the
            // piece. The pick does not use probabilities_, which apply to getRandomNormalColor()
            // only.
            const Fruit normal = algorithm_.createFruit(algorithm_.random.pick(colors_), FruitType::Normal);
            cell.fruit = createOtherFruit(startFruitCreators_, point).value_or(normal);
        }
    });
}

Fruit Core_FruitSpawn::createFallDownFruit(Point point) {
    // Returning here keeps a simulation from calling the creators, drawing a colour or changing
    // the last colour of the column.
    if (core_.solver.isSolverStatisticsMode()) {
        return algorithm_.createFruit(StandartFruitColor::Special, FruitType::None);
    }
    for (const auto& [spawnPoint, create] : fallDownCustomFruitSpawns_) {
        if (const std::optional<Fruit> custom = spawnPoint == point ? create(point) : std::nullopt) {
            return *custom;
        }
    }
    if (const std::optional<Fruit> other = createOtherFruit(fallingFruitCreators_, point)) {
        return *other;
    }
    const int color = getRandomNormalColorForPoint(point);
    table_.setLastSpawnedColor(point.x, color);
    return algorithm_.createFruit(color, FruitType::Normal);
}

Fruit Core_FruitSpawn::createStandartColorFruit(int type, int lineDirection) {
    return algorithm_.createFruit(getRandomNormalColor(), type, lineDirection);
}

int Core_FruitSpawn::getRandomNormalColor() {
    float draw = algorithm_.random.value();
    // Each chance is a stretch of the range from 0 to 1. If the first two are 0.4 and 0.15, a draw
    // of 0.5 passes the first, leaves 0.1, and lands on the second colour.
    for (std::size_t i = 0; i < colors_.size(); ++i) {
        if (draw <= probabilities_[i]) {
            return colors_[i];
        }
        draw -= probabilities_[i];
    }
    // Rounding can leave a small remainder after the last subtraction, which goes to the last
    // colour.
    return colors_.back();
}

// Whether the colour must differ is drawn anew on each try, so at 0.5 a repeated colour is turned
// down about half of the time. The loop can end because the constructor sets a mixing probability
// only when colors_ holds two different colours.
int Core_FruitSpawn::getRandomNormalColorForPoint(Point point) {
    while (true) {
        const int color = getRandomNormalColor();
        const bool mustDiffer = mixFruitProbability_ > 0.0f && algorithm_.random.chance(mixFruitProbability_);
        if (!mustDiffer || color != table_.getLastSpawnedColor(point.x)) {
            return color;
        }
    }
}

std::string Core_FruitSpawn::serializeTable() const {
    JSONArray pieces;
    table_.forEach([&](const Cell& cell, Point point) {
        if (cell.fruit) {
            pieces.Add(JSONArray().Add(writePoint(point)).Add(cell.fruit->serializeText()));
        }
    });
    return pieces.ToString();
}

} // namespace zovav
