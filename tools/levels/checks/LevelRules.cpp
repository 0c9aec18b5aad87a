/*
 * Checks one level against the rules it must meet and collects the broken ones as text. An
 * Inspection runs its checks in turn, each passing its conditions to require(), so a level with
 * several faults gets them all named at once. The checks on falling follow the ways down that the
 * blueprint computes, cut off at the first permanent obstacle. The search for touching cells is
 * shared by the checks on walls and rockets.
 */
#include "checks/LevelRules.h"

#include <algorithm>

#include <fmt/format.h>

#include "match3/engine/level/AimInfo.h"
#include "model/Campaign.h"

namespace zovav::levels {

namespace {

constexpr int kMostAims = 3;
constexpr int kRocketGroup = 5;

bool contains(const auto& list, const auto& value) {
    return std::ranges::find(list, value) != list.end();
}

// Good for one run only, since run() gives its list of faults away. It keeps a reference to the
// level, which must outlive it.
class Inspection {
public:
    explicit Inspection(const Blueprint& level) : level_(level) {}

    std::vector<std::string> run() {
        checkFrame();
        checkAims();
        for (const Item& item : level_.items) {
            checkItem(item);
        }
        checkRains();
        checkWalls();
        checkRoomForRockets();
        checkPortals();
        checkRefill();
        checkTravellers();
        // The list is a member, which a plain return would copy.
        return std::move(faults_);
    }

private:
    // The text is formatted only on failure, but the arguments are evaluated by the caller every
    // time. They must therefore be valid even when the rule holds.
    template <class... Arguments>
    void require(bool holds, fmt::format_string<Arguments...> reason, Arguments&&... arguments) {
        if (!holds) {
            const std::string text = fmt::format(reason, std::forward<Arguments>(arguments)...);
            faults_.push_back(fmt::format("Level {}: {}", level_.number, text));
        }
    }

    // Compares the item's own position only. An item of several cells is found at that one cell
    // and not at the others it covers.
    bool hasAt(Point point, std::string_view kindName) const {
        return std::ranges::any_of(level_.items,
                                   [&](const Item& item) { return item.at == point && item.is(kindName); });
    }

    /// The way down as far as the first thing that never goes.
    std::vector<Point> openWayDown(Point start) const {
        std::vector<Point> way = level_.wayDown(start);
        // Removes the obstacle itself and everything beyond it. If there is none, the search ends
        // at the end and nothing is removed.
        way.erase(std::ranges::find_if(way, [&](Point point) { return level_.hasAt(point, Kind::Permanent); }),
                  way.end());
        return way;
    }

    void checkFrame() {
        require(level_.width <= kMaxSide && level_.height <= kMaxSide, "the board is larger than 9x9");
        require(!level_.version.empty(), R"("version" is empty)");
        require(level_.background == backgroundOf(level_.number), "the background is not that of its collection");
        require(level_.moves >= kFewestMoves && level_.moves <= kMostMoves, "{} moves, not 12 to 40", level_.moves);
        require(level_.stars[0] > 0 && std::ranges::is_sorted(level_.stars), "the star scores do not rise");
        require(level_.colours.size() >= 3 && level_.colours.size() <= 5, "it needs 3 to 5 colours");
        require(!contains(level_.colours, Colour::Pink), "Pink is not for use in levels");
        require(!contains(level_.colours, Colour::None), "a colour is unknown");
    }

    void checkAims() {
        require(!level_.aims.empty() && std::ssize(level_.aims) <= kMostAims, "it needs 1 to 3 aims");
        // Otherwise some aims could not be active at the same time.
        require(level_.maxActive >= std::ssize(level_.aims), R"("maxActive" is below the number of aims)");
        for (const Aim& aim : level_.aims) {
            require(TaskType::find(aim.task) != nullptr && aim.task != "MoveDown2", "the aim {} is not for use",
                    aim.task);
            // Only aims for cubes depend on a falling colour, so the colour of other aims is not
            // looked at.
            require(aim.task != Blueprint::kCubeTask || contains(level_.colours, aim.colour),
                    "the aim's colour {} does not fall", nameOf(aim.colour));
            // An aim for 12 pieces with a stock of 10 could never be met, unless the level keeps
            // supplying them.
            const int stock = level_.stock(aim.task);
            require(aim.quantity <= stock || level_.isEndless(aim.task), "the aim {} asks for {} of {}", aim.task,
                    aim.quantity, stock);
            // Thunderclouds raise the aim of the dark clouds as they make them.
            require(aim.quantity > 0 || (aim.task == "DarkJelly" && level_.has("DarkJellyFruit")),
                    "the aim {} asks for nothing", aim.task);
        }
    }

    void checkItem(const Item& item) {
        const Kind& kind = *item.kind;
        require(level_.number >= kind.debut, "{} comes before level {}, which introduces it", kind.name, kind.debut);
        require(item.layers >= 1 && item.layers <= kind.layers, "{} has no picture for {} layers", kind.name,
                item.layers);
        require(item.colour != Colour::Pink, "Pink is not for use in levels");
        // Goes over every cell the item covers, since a large one may start on the board and still
        // reach over a hole.
        for (const Point cell : item.cells()) {
            require(level_.isCell(cell), "{} lies on a hole at ({} {})", kind.name, cell.x, cell.y);
        }
        // A colour that does not fall would leave the item waiting for something that never comes.
        for (const Colour colour : item.coloursNeeded()) {
            require(contains(level_.colours, colour), "{} needs {}, which does not fall", kind.name, nameOf(colour));
        }
    }

    /// Layered fruits only fall into a level that places one, and only placed kinds are held to their introduction.
    void checkRains() {
        for (const Rain& rain : level_.rains) {
            require(level_.has(rain.kind->name), "{} is to fall in, but none is on the board", rain.kind->name);
        }
    }

    // Wall cells that touch form one wall, and a single bomb on or beside any of its cells serves
    // the whole of it.
    void checkWalls() {
        for (const std::vector<Point>& wall : findAreas(level_, [&](Point point) { return hasAt(point, "Wall"); })) {
            const auto touchesBomb = [&](Point cell) {
                return hasAt(cell, "WallBomb") ||
                       std::ranges::any_of(kNeighbours, [&](Point step) { return hasAt(cell + step, "WallBomb"); });
            };
            require(std::ranges::any_of(wall, touchesBomb), "the wall at {} has no wall bomb", wall.front().ToString());
        }
    }

    void checkRoomForRockets() {
        const auto tough =
            std::ranges::find_if(level_.items, [](const Item& item) { return item.kind->is(Kind::DirectOnly); });
        // Has to return here, because the message below reads the item found, even when the rule
        // holds.
        if (tough == level_.items.end()) {
            return;
        }
        // Free cells count only if they touch. Two separate pockets of four cells are no room for
        // a group of five. With no free cell at all there is no area, and the rule fails as well.
        const auto areas = findAreas(level_, [&](Point point) {
            return !level_.hasAt(point, Kind::DirectOnly) && !level_.hasAt(point, Kind::Permanent);
        });
        require(std::ranges::any_of(areas, [](const auto& area) { return std::ssize(area) >= kRocketGroup; }),
                "{} takes only direct hits, and there is no room for a group of 5", tough->kind->name);
    }

    void checkPortals() {
        require(level_.portals.empty() || level_.number >= kPortalDebut, "portals come before their introduction");
        for (const Passage& portal : level_.portals) {
            const std::string place = portal.entrance.ToString();
            // Each portal finds itself once, so a count of 2 means that another shares its
            // entrance or its exit.
            require(std::ranges::count(level_.portals, portal.entrance, &Passage::entrance) == 1 &&
                        std::ranges::count(level_.portals, portal.exit, &Passage::exit) == 1,
                    "the portal at {} is not one to one", place);
            require(level_.isCell(portal.entrance) && level_.isCell(portal.exit), "the portal at {} ends in a hole",
                    place);
            // A piece leaving the exit would fall back into the entrance and go round without end.
            require(!contains(level_.wayDown(portal.exit), portal.entrance), "the portal at {} leads to itself", place);
        }
    }

    void checkRefill() {
        require(level_.spawns.empty() || level_.number >= kSpawnDebut, "spawns come before their introduction");
        for (const Point spawn : level_.spawns) {
            // Y grows upwards, so adding 1 gives the cell above.
            require(level_.isCell(spawn) && !level_.isCell(spawn + Point{0, 1}), "the spawn at {} is not under a hole",
                    spawn.ToString());
        }
        // Collects all cells that falling pieces can reach from any inlet. A cell under a
        // permanent obstacle counts only if another way leads to it.
        std::vector<Point> fed;
        for (const Point inlet : level_.inlets()) {
            std::ranges::copy(openWayDown(inlet), std::back_inserter(fed));
        }
        // Permanent cells are excused, because nothing has to fall into them.
        for (const Point cell : level_.cells()) {
            require(contains(fed, cell) || level_.hasAt(cell, Kind::Permanent), "the cell ({} {}) can never refill",
                    cell.x, cell.y);
        }
    }

    /// A giant counts on its lower left cell, and needs its whole width on the way.
    bool canGiantLeave(Item giant) const {
        const auto isOpen = [&](Point cell) { return level_.isCell(cell) && !level_.hasAt(cell, Kind::Permanent); };
        while (true) {
            --giant.at.y;
            if (!std::ranges::all_of(giant.cells(), isOpen)) {
                return false;
            }
            // The position is the upper left cell, so the lower left one is side - 1 rows below. A
            // giant of side 2 at (3 6) moves to (3 5) and is then tested for an exit at (3 4).
            if (hasAt({giant.at.x, giant.at.y - giant.kind->side + 1}, "Exit")) {
                return true;
            }
        }
    }

    // An exit on the starting cell itself is a fault too, as the traveller has to fall to reach
    // one.
    void checkExitBelow(const Kind& kind, Point start) {
        const std::vector<Point> way = openWayDown(start);
        require(!hasAt(start, "Exit") && std::ranges::any_of(way, [&](Point point) { return hasAt(point, "Exit"); }),
                "{} finds no exit below {}", kind.name, start.ToString());
    }

    void checkTravellers() {
        for (const Item& item : level_.items) {
            // Giants need their own test, because a way down follows a single column of cells and
            // says nothing of the width.
            if (item.kind->is(Kind::Travels) && item.kind->side > 1) {
                require(canGiantLeave(item), "the way down of {} at {} is closed", item.kind->name, item.at.ToString());
            } else if (item.kind->is(Kind::Travels)) {
                checkExitBelow(*item.kind, item.at);
            }
        }
        for (const Rain& rain : level_.rains) {
            // A falling traveller may enter at any inlet, so each of them needs an exit below. For
            // kinds that do not travel the list is empty and nothing is checked.
            for (const Point inlet : rain.kind->is(Kind::Travels) ? level_.inlets() : std::vector<Point>()) {
                checkExitBelow(*rain.kind, inlet);
            }
        }
    }

    const Blueprint& level_;
    std::vector<std::string> faults_;
};

} // namespace

std::vector<std::string> findFaults(const Blueprint& level) {
    return Inspection(level).run();
}

// Floods outwards from one cell after another until none are left over. If no cell passes the
// test, there are no areas.
std::vector<std::vector<Point>> findAreas(const Blueprint& level, const std::function<bool(Point)>& test) {
    std::vector<Point> left = level.cells();
    std::erase_if(left, std::not_fn(test));
    std::vector<std::vector<Point>> areas;
    while (!left.empty()) {
        // The reference stays valid because the outer list grows only on the next turn, after this
        // area is complete.
        std::vector<Point>& area = areas.emplace_back(1, left.back());
        left.pop_back();
        // The area grows while it is walked, so an index is used where an iterator could become
        // invalid. The loop ends once no cell adds a neighbour.
        for (std::size_t next = 0; next < area.size(); ++next) {
            for (const Point step : kNeighbours) {
                // Erasing doubles as the test: a count above 0 means that the neighbour passed and
                // had no area yet. Being gone from the list, it cannot be added twice.
                if (const Point neighbour = area[next] + step; std::erase(left, neighbour) > 0) {
                    area.push_back(neighbour);
                }
            }
        }
    }
    return areas;
}

} // namespace zovav::levels
