#include "match3/solver/PersonPlayer.h"

#include "framework/util/Random.h"
#include "match3/engine/VevidOrare3Core.h"
#include "match3/engine/registry/FeatureManager.h"
#include "match3/engine/standard/Default_Bomb.h"
#include "match3/engine/standard/Default_Lines.h"
#include "match3/engine/standard/Default_SuperFruit.h"
#include "match3/features/Match3Config.h"

#include <algorithm>
#include <array>

namespace zovav {

namespace {

using Type = StandartFruitType;
using Direction = StandartFruitLineDirection;

/// What a person hopes for from each thing that a move clears or hits.
constexpr float kOrderedCube = 1.0f;
constexpr float kOtherCube = 0.15f;
constexpr float kOrderedBlocker = 1.6f;
constexpr float kOtherBlocker = 0.5f;
/// For each cell cleared under a traveller, which lets it fall one cell; a broad one needs all its columns cleared.
constexpr float kUnderTraveller = 2.0f;
constexpr float kEachCubeOfAGroup = 0.05f;
/// Making a special piece, and setting one off, are treats of their own.
constexpr float kRocketMade = 1.0f;
constexpr float kBombMade = 1.5f;
constexpr float kSuperMade = 2.5f;
constexpr float kFiring = 0.5f;
/// A person's judgement of a move is off by up to this share of it.
constexpr float kMisjudgement = 0.3f;
/// Cells that a bomb is expected to reach, each way; pieces that go off together reach one further.
constexpr int kBombReach = 1;

constexpr int kColorCount = StandartFruitColor::Pink + 1;

bool isColor(int color) {
    return color > StandartFruitColor::Special && color < kColorCount;
}

/// The board and the aims as a person takes them in.
struct Sight {
    /// A traveller and the exit that it makes for: the nearest below it.
    struct Traveller {
        int left;
        int right;
        int bottom;
        int exit;
    };

    const Table& table;
    const std::vector<std::string>& fruitNames;
    const std::vector<std::string>& layerNames;
    const std::vector<int>& layerColors;
    /// The cubes that the aims on show still want, by colour.
    std::array<int, kColorCount> wantedCubes{};
    /// The names of the other aims on show that are still open.
    std::vector<std::string_view> orders;
    std::vector<Traveller> travellers;

    bool isOnBoard(Point point) const { return table.isOnBoard(point) && table.at(point).showable; }

    std::string_view fruitName(int type) const {
        return type >= 0 && type < std::ssize(fruitNames) ? std::string_view(fruitNames[type]) : "";
    }
    std::string_view layerName(int layerId) const {
        return layerId >= 0 && layerId < std::ssize(layerNames) ? std::string_view(layerNames[layerId]) : "";
    }
    /// The colour that a layer shows, which a group must have to hit it from beside, or -1.
    int layerColor(int layerId) const {
        return layerId >= 0 && layerId < std::ssize(layerColors) ? layerColors[layerId] : -1;
    }
    bool isTraveller(const Fruit& fruit) const { return isOfTravellers(fruitName(fruit.type)); }

    /// A person takes a blocker for the one that an aim shows when their names agree, as "Beton" and "Beton",
    /// "RockFruitFeature" and "RockFruit", or "RedBeton" and "ColorBeton".
    float blocker(std::string_view name) const {
        const bool isOrdered = !name.empty() && std::ranges::any_of(orders, [&](std::string_view order) {
            return name.starts_with(order) || order.starts_with(name) ||
                   (order.starts_with(kColorWord) && name.ends_with(order.substr(kColorWord.size())));
        });
        return isOrdered ? kOrderedBlocker : kOtherBlocker;
    }

    /// Travellers, and the exits that they make for, which take no hits.
    static bool isOfTravellers(std::string_view name) { return name.find("MoveDown") != std::string_view::npos; }

    static constexpr std::string_view kColorWord = "Color";
};

/// Adds up what a person expects from the cells that one move clears and the neighbours that it hits.
class Expectation {
public:
    /// `groupColor` is that of the group whose neighbours take the hits, if any.
    explicit Expectation(const Sight& sight, int groupColor = -1)
        : sight_(sight), groupColor_(groupColor), seen_(static_cast<std::size_t>(sight.table.cellCount()), 0) {}

    float value() const { return value_; }
    void add(float value) { value_ += value; }

    void clear(Point point) {
        if (!sight_.isOnBoard(point) || std::exchange(seen_[sight_.table.indexOf(point)], 1) != 0) {
            return;
        }
        const Cell& cell = sight_.table.at(point);
        if (cell.fruit && !cell.isCellContentHidden && !cell.fruit->multiFruitCenter) {
            value_ += fruitValue(*cell.fruit);
        }
        for (const Cell::CountedLayer& layer : cell.activeLayers()) {
            if (!Sight::isOfTravellers(sight_.layerName(layer.layerId))) {
                value_ += sight_.blocker(sight_.layerName(layer.layerId));
            }
        }
        for (const int layerId : cell.getAllMultiLayers()) {
            value_ += sight_.blocker(sight_.layerName(layerId));
        }
        for (const Sight::Traveller& traveller : sight_.travellers) {
            if (point.x >= traveller.left && point.x <= traveller.right && point.y < traveller.bottom &&
                point.y >= traveller.exit) {
                value_ += kUnderTraveller / static_cast<float>(traveller.right - traveller.left + 1);
            }
        }
    }

    /// A neighbour of a group takes a hit only in what is hit from beside, and a coloured one only from its colour.
    void hit(Point point) {
        if (!sight_.isOnBoard(point) || std::exchange(seen_[sight_.table.indexOf(point)], 1) != 0) {
            return;
        }
        const Cell& cell = sight_.table.at(point);
        if (cell.fruit && !cell.fruit->isNormal() && !cell.fruit->isSpecial() && !sight_.isTraveller(*cell.fruit) &&
            !cell.fruit->multiFruitCenter && isGroupColor(cell.fruit->getColor())) {
            value_ += sight_.blocker(sight_.fruitName(cell.fruit->type));
        }
        for (const Cell::CountedLayer& layer : cell.activeLayers()) {
            hitLayer(layer.layerId);
        }
        for (const int layerId : cell.getAllMultiLayers()) {
            hitLayer(layerId);
        }
    }

private:
    bool isGroupColor(int color) const { return color < 0 || color == groupColor_; }

    void hitLayer(int layerId) {
        if (const LayerInfo* info = Cell::getLayerInfo(layerId);
            info && info->allowNeighboorDetonation && isGroupColor(sight_.layerColor(layerId))) {
            value_ += sight_.blocker(sight_.layerName(layerId));
        }
    }

    float fruitValue(const Fruit& fruit) {
        if (fruit.isNormal()) {
            const int color = fruit.getColor();
            if (isColor(color) && taken_[color] < sight_.wantedCubes[color]) {
                ++taken_[color];
                return kOrderedCube;
            }
            return kOtherCube;
        }
        if (fruit.isSpecial()) {
            return kOtherCube;
        }
        return sight_.isTraveller(fruit) ? 0.0f : sight_.blocker(sight_.fruitName(fruit.type));
    }

    const Sight& sight_;
    int groupColor_;
    std::vector<char> seen_;
    std::array<int, kColorCount> taken_{};
    float value_ = 0.0f;
};

float madeValue(int size) {
    if (size >= Default_SuperFruit::MinPointsNumber) {
        return kSuperMade;
    }
    if (size >= Default_Bomb::MinPointsNumber) {
        return kBombMade;
    }
    return size >= Default_Lines::MinPointsNumber ? kRocketMade : 0.0f;
}

float groupValue(const Sight& sight, const GameMove& move) {
    Expectation expectation(sight, sight.table.at(move.detonate.front()).getCellColor());
    for (const Point point : move.detonate) {
        expectation.clear(point);
    }
    for (const Point point : move.detonate) {
        for (const Point neighbour : sight.table.getCellNeighboursPoints(point)) {
            if (!move.detonate.contains(neighbour)) {
                expectation.hit(neighbour);
            }
        }
    }
    expectation.add(madeValue(move.detonateCount()) + kEachCubeOfAGroup * static_cast<float>(move.detonateCount()));
    return expectation.value();
}

/// The colour that a super ball without one of its own is expected to take: the one the aims want most.
int mostWantedColor(const Sight& sight) {
    return static_cast<int>(std::ranges::max_element(sight.wantedCubes) - sight.wantedCubes.begin());
}

/// Special pieces reach their row or column, their surroundings or their colour; together, further.
float firingValue(const Sight& sight, const GameMove& move) {
    Expectation expectation(sight);
    const bool isTogether = move.detonateCount() > 1;
    const Table& table = sight.table;
    for (const Point point : move.detonate) {
        const Fruit& fruit = *table.at(point).fruit;
        if (fruit.type == Type::Line) {
            const bool isAcross = isTogether || fruit.lineDirection != Direction::Vertical;
            const bool isUpAndDown = isTogether || fruit.lineDirection != Direction::Horizontal;
            for (int x = 0; isAcross && x < table.width(); ++x) {
                expectation.clear({x, point.y});
            }
            for (int y = 0; isUpAndDown && y < table.height(); ++y) {
                expectation.clear({point.x, y});
            }
        } else if (fruit.type == Type::Bomb) {
            const int reach = kBombReach + (isTogether ? 1 : 0);
            for (int dx = -reach; dx <= reach; ++dx) {
                for (int dy = -reach; dy <= reach; ++dy) {
                    expectation.clear({point.x + dx, point.y + dy});
                }
            }
        } else if (fruit.type == Type::Super) {
            const int color = isColor(fruit.color) ? fruit.color : mostWantedColor(sight);
            table.forEach([&](const Cell& cell, Point other) {
                if (sight.isOnBoard(other) && cell.fruit && cell.fruit->isNormal() && cell.fruit->color == color) {
                    expectation.clear(other);
                }
            });
        }
        expectation.clear(point);
    }
    expectation.add(kFiring);
    return expectation.value();
}

std::vector<std::string> namesOf(int count, auto name) {
    std::vector<std::string> names;
    names.reserve(count);
    for (int id = 0; id < count; ++id) {
        names.push_back(name(id).value_or(""));
    }
    return names;
}

bool isExit(const Cell& cell, const Sight& sight) {
    return std::ranges::any_of(cell.activeLayers(), [&](const Cell::CountedLayer& layer) {
        return Sight::isOfTravellers(sight.layerName(layer.layerId));
    });
}

Sight look(const VevidOrare3Core& core, const std::vector<std::string>& fruitNames,
           const std::vector<std::string>& layerNames, const std::vector<int>& layerColors) {
    Sight sight{
        .table = core.algorithm.table, .fruitNames = fruitNames, .layerNames = layerNames, .layerColors = layerColors};
    const AimList& aims = core.gameStatus.tasks;
    for (const int partId : aims.activeAims()) {
        const AimPart& aim = aims.getAim(partId);
        if (aim.remaining <= 0 || aim.aimInfo == nullptr) {
            continue;
        }
        if (aim.taskType != TaskType::AimFruits) {
            sight.orders.push_back(aim.aimInfo->taskTypeName);
        } else if (isColor(aim.taskTag)) {
            sight.wantedCubes[aim.taskTag] += aim.remaining;
        } else {
            std::ranges::for_each(sight.wantedCubes, [&](int& wanted) { wanted += aim.remaining; });
        }
    }
    // Only the board's own rows: what waits above them is not for a person to see.
    const Table& table = sight.table;
    for (int y = 0; y < table.height(); ++y) {
        for (int x = 0; x < table.width(); ++x) {
            const Cell& cell = table.at({x, y});
            if (cell.fruit && !cell.fruit->multiFruitCenter && sight.isTraveller(*cell.fruit)) {
                const int width = cell.fruit->multiFruitParts ? cell.fruit->multiFruitParts->width : 1;
                int exit = y - 1;
                while (exit >= 0 && !isExit(table.at({x, exit}), sight)) {
                    --exit;
                }
                if (exit >= 0) {
                    sight.travellers.push_back({x, x + width - 1, y, exit});
                }
            }
        }
    }
    return sight;
}

} // namespace

PersonPlayer::PersonPlayer() {
    Match3Config::init();
    const FeatureManager& registry = FeatureManager::Instance();
    fruitNames_ = namesOf(Fruit::kMaxTypes, [&](int type) { return registry.fruitTypeMapping.invertValue(type); });
    layerNames_ = namesOf(Cell::getLayerKindCount() + 1, [&](int id) { return registry.getLayerName(id); });
    // Coloured layers are named after their colour, as "RedBeton".
    for (const std::string& name : layerNames_) {
        int& color = layerColors_.emplace_back(-1);
        for (int each = StandartFruitColor::Green; each < kColorCount; ++each) {
            const std::optional<std::string> colorName = registry.colorMapping.invertValue(each);
            if (colorName && !colorName->empty() && name.starts_with(*colorName)) {
                color = each;
            }
        }
    }
}

std::optional<GameMove> PersonPlayer::getNextMove(const VevidOrare3Core& core, Random& random) const {
    const Sight sight = look(core, fruitNames_, layerNames_, layerColors_);
    BoardPoints figuresSeen;
    std::optional<GameMove> best;
    float bestValue = 0.0f;
    for (const GameMove& candidate : core.findMoves.moves()) {
        // Every cell of a group offers the same move; a person judges the group once.
        if (figuresSeen.contains(candidate.detonate.front())) {
            continue;
        }
        figuresSeen.push_back(candidate.detonate.front());
        const float expected = candidate.combo ? firingValue(sight, candidate) : groupValue(sight, candidate);
        const float judged = expected * random.range(1.0f - kMisjudgement, 1.0f + kMisjudgement);
        if (!best || judged > bestValue) {
            best = candidate;
            bestValue = judged;
        }
    }
    if (best) {
        // A person taps anywhere on the group, which decides where its special piece lands.
        best->clickPoint = random.pick(best->detonate);
        best->scoreFloat = bestValue;
    }
    return best;
}

} // namespace zovav
