#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "framework/util/Point.h"
#include "model/Kind.h"

namespace zovav::levels {

constexpr int kMaxSide = 9;
constexpr std::array<Point, 4> kNeighbours{{{0, 1}, {0, -1}, {1, 0}, {-1, 0}}};

enum class Heading { North, South, East, West };

/// One thing on the board.
struct Item {
    const Kind* kind = nullptr;
    Point at; ///< Its top left cell.
    int layers = 1;
    Colour colour = Colour::None;
    Heading heading = Heading::North; ///< Of a rocket or a filler.

    bool is(std::string_view kindName) const { return kind->name == kindName; }
    bool isUpright() const { return heading == Heading::North || heading == Heading::South; }
    Size size() const;
    /// Row by row from the top left.
    std::vector<Point> cells() const;
    bool covers(Point point) const;
    /// The colours that must fall for it to be cleared by groups.
    std::vector<Colour> coloursNeeded() const;
};

struct Aim {
    std::string task;
    Colour colour = Colour::None;
    int quantity = 0;
};

/// More pieces of a kind fall in: by this chance, or for travellers up to this many on the board.
struct Rain {
    const Kind* kind = nullptr;
    float rate = 0;
};

struct Passage {
    Point entrance;
    Point exit;
};

/// A level as its designer sees it.
struct Blueprint {
    static constexpr std::string_view kCubeTask = "AimFruits";

    int number = 0;
    std::string motif;
    std::string version;
    std::string background;

    int width = 0;
    int height = 0;
    std::vector<bool> table; ///< Row by row from the bottom; false is a hole.
    std::vector<Item> items;
    std::vector<Passage> portals;
    std::vector<Point> spawns;

    std::vector<Colour> colours;
    std::vector<Rain> rains;
    std::vector<Aim> aims;
    int maxActive = 0;
    int moves = 0;
    std::array<int, 3> stars{};

    /// Makes the board all holes.
    void resize(int newWidth, int newHeight);
    bool isCell(Point point) const;
    void setCell(Point point) { table[point.y * width + point.x] = true; }
    /// Row by row from the top left.
    std::vector<Point> cells() const;

    bool has(std::string_view kindName) const;
    bool hasAt(Point point, Kind::Trait trait) const;
    /// Whether the first fill puts a random cube here.
    bool isLeftToChance(Point point) const;
    /// The features in the order of their first items.
    std::vector<const Kind*> features() const;

    /// How much of the task the board holds at the start.
    int stock(std::string_view task) const;
    /// Whether more of the task keeps coming.
    bool isEndless(std::string_view task) const;

    /// The cell into which a piece falls next, over holes and through portals.
    std::optional<Point> below(Point point) const;
    /// The point and every cell below it.
    std::vector<Point> wayDown(Point point) const;
    /// The cells into which new pieces fall.
    std::vector<Point> inlets() const;
    /// Puts an exit at the end of every way down that a traveller can take.
    void addExits();
};

} // namespace zovav::levels
