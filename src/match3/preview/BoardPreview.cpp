/*
 * Builds a playable board from a level's JSON, writes such JSON from rows of short text cells, and
 * compares the sprites on the stage with the rules' board. Creating a preview makes the game,
 * hangs the board's presentation under the parent, joins the two and starts the game; the preview
 * then sits on the board's node and owns the game. The comparison marks each sprite that a piece
 * or layer accounts for, then reports the sprites that stay unmarked.
 */
#include "match3/preview/BoardPreview.h"

#include <set>
#include <sstream>

#include <glm/geometric.hpp>

#include "match3/features/Match3Config.h"
#include "match3/presentation/assets/FruitSprites.h"
#include "stage/templates/Templates.h"

namespace zovav {
namespace {

// The aim wants a colour that the fruit list leaves out, so a sketch is not won while something is
// being tried on it.
constexpr std::string_view kSketchDefaults = R"({
    "score": [1, 2, 3], "moves": 50, "fruits": ["Green", "Yellow", "Red", "Blue", "Violet"],
    "tasks": {"maxActive": 1, "list": [{"task": "AimFruits", "taskTag": "Pink", "quantity": 999}]}})";

/// How far, in units, a sprite may be from its cell's centre.
constexpr float kTolerance = 0.5f;

/// The names of a piece as level files give them.
JSONArray sketchFruit(std::string_view cell) {
    static const std::map<char, const char*> kColors{{'g', "Green"}, {'y', "Yellow"}, {'v', "Violet"}, {'o', "Orange"},
                                                     {'r', "Red"},   {'b', "Blue"},   {'p', "Pink"}};
    static const std::map<char, const char*> kTypes{{'.', "Normal"}, {'-', "Line"},  {'|', "Line"},
                                                    {'*', "Bomb"},   {'@', "Super"}, {'4', "XFour"}};
    JSONArray names;
    // Both lookups throw std::out_of_range for an unknown letter or a cell of one letter. The cell
    // "r-" becomes Red, Line, Horizontal.
    names.Add(kColors.at(cell.at(0))).Add(kTypes.at(cell.at(1)));
    if (cell[1] == '-' || cell[1] == '|') {
        names.Add(cell[1] == '-' ? "Horizontal" : "Vertical");
    }
    return names;
}

/// Compares a board's sprites with its rules.
class Audit {
public:
    // The whole comparison runs here, so the faults are complete as soon as the object exists.
    explicit Audit(BasicAnimation& animation) : animation_(animation) {
        animation.table().forEach([this](const Cell& cell, Point point) {
            if (cell.fruit && !cell.isMultiCellPart()) {
                checkFruit(*cell.fruit, point);
            }
            checkLayers(cell, point);
        });
        // Has to come last: it relies on the set of accounted sprites that the walk over the cells
        // has filled.
        checkLeftovers();
    }

    std::vector<std::string> faults;

private:
    // Collects instead of throwing, so one run lists every difference it finds.
    void expect(bool holds, Point point, std::string_view fault) {
        if (!holds) {
            faults.push_back(fmt::format("{} {}", point.ToString(), fault));
        }
    }

    // Alpha must be exactly 1, so a fade has to end on that value, while the scale may be off by a
    // little under 0.01.
    static bool isInFullView(const TableSprite& sprite) {
        return sprite.node().alpha() == 1 && glm::distance(sprite.node().scale(), glm::vec2(1)) < 0.01f;
    }

    void checkFruit(const Fruit& fruit, Point point) {
        const TableSprite* sprite = animation_.store().find(fruit.id);
        expect(sprite, point, "the piece has no sprite");
        // The checks below read the sprite, so a missing one ends with its single fault.
        if (!sprite) {
            return;
        }
        accounted_.insert(sprite);
        // The offset is in cells. A piece at (3, 4) with an offset of (0.5, 0.5) is expected where
        // (3.5, 4.5) maps to, in the middle of four cells.
        const glm::vec2 offset = fruit.multiFruitParts.value_or(MultiFruitParts()).moveFruitRelative;
        const glm::vec2 home = animation_.pointToPoint(point.toVector() + offset);
        expect(glm::distance(sprite->node().position(), home) < kTolerance, point, "the piece's sprite is elsewhere");
        expect(isInFullView(*sprite), point, "the piece's sprite is faded or scaled");
        expect(sprite->spriteName() != FeatureSprite(), point, "the piece's sprite is blank");
        // A normal piece is judged by the picture shown, any other by the fruit that its sprite
        // carries.
        if (fruit.isNormal()) {
            const auto& assets = animation_.getExtensionPrefab<FruitSprites>(FruitSprites::kName);
            expect(sprite->spriteName() == assets.getFruitSpriteName(fruit), point, "the cube has the wrong picture");
        } else {
            expect(sprite->fruit == fruit, point, "the sprite is of another piece");
        }
    }

    // Compares both ways: the first loop finds layers of the rules that have no entry on the
    // stage, the second checks each entry on the stage against the rules.
    void checkLayers(const Cell& cell, Point point) {
        const auto& shown = animation_.getFruitCell(point).layerTextures;
        for (const Cell::CountedLayer& layer : cell.activeLayers()) {
            expect(shown.contains(layer.layerId), point, fmt::format("layer {} is not shown", layer.layerId));
        }
        for (const auto& [layerId, layer] : shown) {
            // An entry without a texture puts a null pointer into the set, which does no harm
            // because the search for leftovers looks up only sprites that exist.
            accounted_.insert(layer.texture.get());
            const MultiLayer* piece = cell.getMultiLayer(layerId);
            // A layer that spans cells keeps its count in its own object, a plain one in the cell.
            // An entry may outlive its layer as long as it shows 0, and then it needs no texture.
            const int count = piece ? piece->layers : cell.getLayer(layerId);
            expect(layer.layers == count, point,
                   fmt::format("layer {} shows {} instead of {}", layerId, layer.layers, count));
            expect(count == 0 || (layer.texture && isInFullView(*layer.texture)), point,
                   fmt::format("layer {} is not in full view", layerId));
            if (!piece && layer.texture) {
                // Asks the layer's own function again for the picture that fits the current count
                // and neighbours, so a picture not refreshed after a neighbour changed is found.
                const Sprite* picture = layer.spriteFunction(count, true, findNeighbours(point, layerId)).sprite;
                expect(layer.texture->spriteName().sprite == picture, point,
                       fmt::format("layer {} has the wrong picture", layerId));
            }
            expect(count == 0 || !layer.texture || layer.texture->spriteName() != FeatureSprite(), point,
                   fmt::format("layer {} is blank", layerId));
        }
    }

    /// A bit for each side with the same layer, clockwise from north.
    int findNeighbours(Point point, int layerId) const {
        // North is 1, east 2, south 4 and west 8, so neighbours to the north and south give 5. A
        // side off the board adds nothing.
        int mask = 0;
        for (int bit = 1; const Point side : {Point(0, 1), Point(1, 0), Point(0, -1), Point(-1, 0)}) {
            const Cell* cell = animation_.table().getCell(point + side);
            mask |= cell && cell->getLayer(layerId) > 0 ? bit : 0;
            bit *= 2;
        }
        return mask;
    }

    // Looks only at direct children of the three zones, and passes over nodes that carry no
    // TableSprite. The second loop finds ids in the store whose sprite is gone.
    void checkLeftovers() {
        for (const DrawZone zone : {DrawZone::UnderZone, DrawZone::FruitZone, DrawZone::ScoreZone}) {
            for (const Node* node : animation_.getZone(zone).children()) {
                const auto* sprite = node->component<TableSprite>();
                expect(!sprite || accounted_.contains(sprite), animation_.getTouchPoint(node->position()),
                       "a sprite is left over");
            }
        }
        for (const auto& [id, sprite] : animation_.store().sprites()) {
            if (!sprite) {
                faults.push_back(fmt::format("the store still holds the id {}", id));
            }
        }
    }

    BasicAnimation& animation_;
    std::set<const TableSprite*> accounted_;
};

} // namespace

BoardPreview& BoardPreview::create(Node& parent, const JSONObject& level, const Options& options) {
    Match3Config::init();
    auto game =
        VevidOrare3Core::createGame({std::make_shared<LevelInfo>(1, level, 1)}, options.startingBoosters, options.seed);
    // A game that could not be made skips the board, so both failures end in the same exception
    // before a preview exists.
    auto* animation = game ? Templates::Instance().create<BasicAnimation>("board", parent) : nullptr;
    if (!animation) {
        throw std::runtime_error("The level cannot be shown");
    }
    animation->setAlgorithm(game->algorithm);
    animation->setContentSize({options.side, options.side});
    // The runner gets its animation before the game starts, so that the opening plan has something
    // to play on.
    game->gameRunner.setAnimation(*animation);
    game->startGame();

    auto& preview = animation->node().add<BoardPreview>();
    // Only the pointer moves; the game stays at its address, so what the animation was given from
    // it above remains valid.
    preview.game_ = std::move(game);
    preview.animation_ = animation;
    return preview;
}

JSONObject BoardPreview::sketchLevel(const std::vector<std::string>& rows, std::string_view more) {
    JSONArray table;
    JSONArray fruits;
    const int height = static_cast<int>(rows.size());
    int width = 0;
    for (int row = 0; row < height; ++row) {
        std::istringstream cells(rows[row]);
        JSONArray playable;
        for (std::string cell; cells >> cell;) {
            if (cell != "##" && cell != "?.") {
                // The count of cells so far is the column, and rows are turned over because y runs
                // upwards: of three rows, the first text row gets y 2.
                const JSONArray point = JSONArray().Add(playable.Count()).Add(height - 1 - row);
                fruits.Add(JSONArray().Add(point).Add(sketchFruit(cell)));
            }
            playable.Add(cell == "##" ? 0 : 1);
        }
        // The last row decides the width, so the rows must be equally long.
        width = playable.Count();
        table.Add(playable);
    }
    JSONObject level(kSketchDefaults);
    level.set("size", JSONArray().Add(width).Add(height)).set("table", table).set("predefinedFruits", fruits);

    // Text that does not parse becomes a JSON null, which is no object either, so broken text and
    // a value such as [1] are refused alike.
    const std::optional<JSONObject> additions = JSONType::parse(more).value_or(nullptr).toObject();
    if (!additions) {
        throw std::invalid_argument(fmt::format("Not a JSON object: {}", more));
    }
    for (const auto& [key, value] : additions->members()) {
        // Replaces a whole top-level value without merging: new "tasks" must bring everything that
        // the defaults had there.
        level.set(key, value);
    }
    return level;
}

void BoardPreview::useBooster(Booster booster, Point point) {
    // The booster is chosen first, and the tap then gives it its cell.
    game_->boosters.useBooster(booster);
    tap(point);
}

std::vector<std::string> BoardPreview::findMismatches() const {
    return Audit(*animation_).faults;
}

} // namespace zovav
