/*
 * Turns a recipe into a level at a chosen weight. build traces the board, fills each part with its
 * kind, adds the marked bombs and rockets, and then settles colours, rain, exits and aims.
 * fillPart looks at the drawing and the kind alone, so the pieces lie the same at every weight,
 * and a casting can be tested with it beforehand.
 */
#include "compose/Recipe.h"

#include <algorithm>
#include <cctype>

#include "model/Campaign.h"

namespace zovav::levels {

namespace {

struct Weight {
    int colours;
    int layers;
    int heavyLayers;
    int extra; ///< Of an aim whose supply is endless.
    int cubes; ///< Of a cube aim.
    int fuse;  ///< The cubes that a wall bomb needs.
};

constexpr std::array<Weight, Recipe::kHeaviest + 1> kWeights{{
    {3, 1, 2, 14, 60, 25},
    {4, 1, 1, 10, 30, 10},
    {4, 1, 2, 16, 45, 15},
    {4, 2, 3, 24, 60, 20},
    {5, 1, 2, 20, 40, 15},
    {5, 2, 3, 30, 50, 20},
}};
constexpr float kRainRate = 0.35f;
/// Bombs and fillers get no cubes that an aim wants, so the cube aim takes a colour that they never have.
constexpr int kAimColour = 2;

/// A filler lies along the line of its letters and points at the middle of the board.
Heading fillerHeading(const Drawing& board, Point at) {
    if (board.at(at + Point{1, 0}) != board.at(at)) {
        return Heading::North;
    }
    return at.x < board.width() / 2 ? Heading::East : Heading::West;
}

Colour dyeOf(const Recipe& recipe, const Item& item) {
    const int width = recipe.board->width();
    // Twice the distance from the middle of the board to the middle of the item, which avoids
    // halves: on 9 columns a single cell at x = 4 gives 0, x = 0 gives -8 and x = 8 gives 8.
    const int side = 2 * item.at.x + item.size().width - width;
    if (item.is("WallBomb") || item.is("ColorFiller") || item.is("MonoColorBottles")) {
        // Only the first two colours are used, which keeps these kinds off the one at kAimColour.
        return recipe.palette[side > 0 ? 1 : 0];
    }
    switch (recipe.dye) {
        case Recipe::Dye::ByRow: return recipe.palette[item.at.y % 3];
        // The sign is dropped, so columns mirrored about the middle share a colour.
        case Recipe::Dye::ByColumn: return recipe.palette[std::abs(side) / 2 % 3];
        case Recipe::Dye::BySide: return recipe.palette[side == 0 ? 2 : side > 0 ? 1 : 0];
        default: return recipe.palette[std::isupper(recipe.board->at(item.at)) ? 1 : 0];
    }
}

void addItem(const Recipe& recipe, const Weight& weight, Item item, Blueprint& level) {
    const Kind& kind = *item.kind;
    // A large item is as heavy as the symbol at its own position; the other cells that it covers
    // are not asked.
    const bool isHeavy = std::isupper(recipe.board->at(item.at)) != 0;
    item.layers = std::min(isHeavy ? weight.heavyLayers : weight.layers, kind.layers);
    if (kind.is(Kind::FixedLayers)) {
        item.layers = kind.layers;
    } else if (item.is("Diamond")) {
        // Its count is not a weight: it says whether the box starts open.
        item.layers = isHeavy ? 2 : 1;
    } else if (item.is("WallBomb")) {
        item.layers = weight.fuse;
    }
    if (kind.is(Kind::Coloured)) {
        item.colour = dyeOf(recipe, item);
    }
    level.items.push_back(item);
}

void addMarkedItems(const Recipe& recipe, const Weight& weight, Blueprint& level) {
    for (const Point cell : level.cells()) {
        switch (recipe.board->at(cell)) {
            case Motif::kWallBomb: addItem(recipe, weight, {&kindNamed("WallBomb"), cell}, level); break;
            // These go in directly, without addItem, so neither weight nor dye touches them.
            case '*': level.items.push_back({&kindNamed("Bomb"), cell}); break;
            case '|': level.items.push_back({&kindNamed("Rocket"), cell}); break;
            case '-':
                level.items.push_back({.kind = &kindNamed("Rocket"), .at = cell, .heading = Heading::East});
                break;
            default: break;
        }
    }
}

int extraOf(const Kind& kind, const Weight& weight) {
    if (kind.is(Kind::Travels)) {
        // With an extra of 16, a travelling kind gets 2, DirectFruitCreator 24 and another kind of
        // two layers 8.
        return weight.extra / 8;
    }
    return kind.name == "DirectFruitCreator" ? 3 * weight.extra / 2 : weight.extra / kind.layers;
}

void addAims(const Recipe& recipe, const Weight& weight, Blueprint& level) {
    // Kinds with the same task share one aim, whose stock is counted once, when it is added. The
    // reference may dangle as soon as another aim is added, so it must be used at once.
    const auto aimFor = [&](std::string_view task) -> Aim& {
        const auto found = std::ranges::find(level.aims, task, &Aim::task);
        return found != level.aims.end() ? *found
                                         : level.aims.emplace_back(Aim{std::string(task), {}, level.stock(task)});
    };
    for (const Kind* kind : level.features()) {
        if (kind->aim.empty()) {
            continue;
        }
        const bool isEndless = kind->is(Kind::Permanent) || kind == recipe.raining;
        aimFor(kind->aim).quantity += isEndless ? extraOf(*kind, weight) : 0;
        if (kind->name == "DarkJellyFruit") {
            aimFor("DarkJelly");
        }
    }
    if (level.aims.empty() || (recipe.hasCubeAim && level.aims.size() < 3)) {
        level.aims.push_back({std::string(Blueprint::kCubeTask), recipe.palette[kAimColour], weight.cubes});
    }
    level.maxActive = static_cast<int>(level.aims.size());
}

} // namespace

std::vector<Item> fillPart(const Drawing& board, const Motif::Part& part, const Kind& kind) {
    std::vector<Item> items;
    for (int y = board.height() - 1; y >= 0; --y) {
        for (int x = 0; x < board.width(); ++x) {
            const auto isTaken = [&](Point cell) {
                return std::ranges::any_of(items, [&](const Item& item) { return item.covers(cell); });
            };
            Item item{&kind, {x, y}};
            if (!part.holds(board.at(item.at)) || isTaken(item.at)) {
                continue;
            }
            item.heading = item.is("ColorFiller") ? fillerHeading(board, item.at) : Heading::North;
            if (std::ranges::any_of(item.cells(),
                                    [&](Point cell) { return !part.holds(board.at(cell)) || isTaken(cell); })) {
                // No other arrangement is tried: a kind of two by two on a part three wide covers
                // x = 0 and 1, sticks out at x = 2, and the whole part counts as unfillable.
                return {};
            }
            items.push_back(item);
        }
    }
    return items;
}

Blueprint Recipe::build(int weightIndex) const {
    // Throws std::out_of_range for an index outside 0 to 5.
    const Weight& weight = kWeights.at(weightIndex);
    Blueprint level{.number = number, .motif = motif->name};
    completeDraft(level);
    traceBoard(*board, level);
    for (std::size_t part = 0; part < kinds.size(); ++part) {
        for (const Item& item :
             kinds[part] ? fillPart(*board, motif->parts[part], *kinds[part]) : std::vector<Item>()) {
            addItem(*this, weight, item, level);
        }
    }
    addMarkedItems(*this, weight, level);

    // An item that needs more colours than the weight gives raises the number. At least three
    // always fall, which covers the indices 0 to 2 that dyeOf uses.
    int colours = weight.colours;
    for (const Item& item : level.items) {
        colours = std::max(colours, static_cast<int>(item.coloursNeeded().size()));
    }
    level.colours.assign(palette.begin(), palette.begin() + colours);
    if (raining != nullptr) {
        level.rains.push_back(
            {raining, raining->is(Kind::Travels) ? static_cast<float>(level.stock(raining->aim)) : kRainRate});
    }
    level.addExits();
    // Must come after the items are placed, since it reads features and stock from the level.
    addAims(*this, weight, level);
    return level;
}

} // namespace zovav::levels
