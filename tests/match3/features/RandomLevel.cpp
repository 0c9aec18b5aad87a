/*
 * Writes random level descriptions as JSON and lists the registered kinds they draw on. A level
 * starts as a board with colours, moves and a few special pieces; then the requested kind and up
 * to six others add their own entries, and a last aim closes it. What a kind adds depends on its
 * class, found by dynamic_cast. All randomness comes from the caller's generator in a fixed order,
 * so a seed gives the same level again, and one more draw anywhere changes everything after it.
 */
#include "match3/features/RandomLevel.h"

#include "match3/engine/level/AimInfo.h"
#include "match3/engine/registry/FeatureManager.h"
#include "match3/features/Match3Config.h"
#include "match3/features/fruits/AutoCreateFruitsFeature.h"
#include "match3/features/fruits/StandartLayerFruit.h"
#include "match3/features/layers/ColorFillerFeature.h"
#include "match3/features/movers/GiantMoveDownFeature.h"
#include "match3/features/movers/MoveDownFeature.h"

namespace zovav {

namespace {

// The order matters: a level uses the first two to five colours, so it has Green, which finish()
// asks for, and does not get Orange among its own colours.
constexpr const char* kColors[] = {"Red", "Green", "Blue", "Yellow", "Violet", "Orange"};

JSONArray list(std::initializer_list<JSONType> items) {
    return JSONArray::toArray(items);
}

JSONArray toJSON(Point point) {
    return list({point.x, point.y});
}

class RandomLevel {
public:
    // Members are initialised in the order of their declaration, so width is drawn before height.
    // The upper bound of range() is exclusive, which makes both sides 3 to 9.
    explicit RandomLevel(Random& random) : random_(random), width_(random.range(3, 10)), height_(random.range(3, 10)) {
        JSONArray rows;
        for (int y = 0; y < height_; ++y) {
            JSONArray row;
            for (int x = 0; x < width_; ++x) {
                row.Add(random_.chance(0.04f) ? 0 : 1);
            }
            rows.Add(row);
        }
        json_.set("size", list({width_, height_})).set("table", rows).set("score", list({1, 2, 3})).set("moves", 12);
        json_.set("fruits", JSONArray::toArray(std::span(kColors).first(random_.range(2, 6))));
        // The list is still empty here and fills up later through addAim(). This relies on copies
        // of a JSON array sharing their contents.
        json_.set("tasks", JSONObject().set("list", aims_).set("maxActive", 3));
        if (random_.chance(0.2f)) {
            append("portals", list({toJSON({0, 0}), toJSON({width_ - 1, random_.range(0, height_)})}));
        }
        if (random_.chance(0.2f)) {
            append("spawn", list({toJSON(anyPoint())}));
            append("emptyStart", list({toJSON(anyPoint())}));
        }
        for (const char* type : {"Line", "Bomb", "Super"}) {
            place(list({random_.pick(kColors), type, "Vertical"}));
        }
    }

    void add(const KindFeature& kind) {
        for (int copies = random_.range(1, 4); copies > 0; --copies) {
            addOne(kind);
        }
        if (kind.aimInfo) {
            addAim(kind.aimInfo->taskTypeName, random_.range(1, 12));
        }
    }

    /// The last aim keeps most games going until their moves are spent.
    JSONObject finish() {
        // The returned object is the one already in the list, so the tag set on it reaches the
        // level.
        addAim("AimFruits", random_.chance(0.2f) ? 3 : 500).set("taskTag", "Green");
        return json_;
    }

private:
    void addOne(const KindFeature& kind) {
        const std::string name(kind.featureName);
        if (const auto* layers = dynamic_cast<const StandartLayers*>(&kind)) {
            addLayer(*layers);
        } else if (const auto* layered = dynamic_cast<const StandartLayerFruit*>(&kind)) {
            // The layer count is part of the piece's name, and the same name is the level's key
            // for its probability. With a maxLayer of 3 the suffix runs from 1 to 3.
            const std::string withLayers = name + std::to_string(random_.range(1, layered->config.maxLayer + 1));
            place(list({"Special", name, withLayers}));
            json_.set(withLayers, JSONObject().set("probability", random_.value() / 2));
        } else if (const auto* falling = dynamic_cast<const AutoCreateFruitsFeature*>(&kind)) {
            place(list({random_.pick(kColors), name}));
            json_.set(falling->config.levelInfoField,
                      JSONObject().set("probability", random_.value()).set("on_start", random_.chance(0.5f)));
        } else {
            place(list({"Special", name}));
            // Every column gets its own entry, in row 0 seven times out of ten and otherwise in a
            // random row. Each further mover appends another full set.
            for (int x = 0; x < width_; ++x) {
                append("moveDownLayer", list({toJSON({x, random_.chance(0.7f) ? 0 : anyPoint().y}), 1}));
            }
            if (const auto* moveDown = dynamic_cast<const MoveDownFeature*>(&kind)) {
                json_.set(moveDown->levelInfoField, JSONObject().set("on_start", 3).set("max_on_table", 4));
            }
        }
    }

    void addLayer(const StandartLayers& kind) {
        const std::string_view key = kind.config.levelInfoField;
        // Asking for a square of two leaves room for the neighbours to the right and above, even
        // on a board of three by three.
        const Point p = anyPoint(2);
        // Asked before isMultiLayer, because this kind gets a pair of cells and a count of up to
        // 24 whatever that flag says.
        if (dynamic_cast<const ColorFillerFeature*>(&kind)) {
            append(key, list({list({toJSON(p), toJSON(p + Point{1, 0})}), random_.range(1, 25)}));
        } else if (kind.config.layerInfo.isMultiLayer) {
            const JSONArray square =
                list({toJSON(p + Point{0, 1}), toJSON(p + Point{1, 1}), toJSON(p), toJSON(p + Point{1, 0})});
            append(key, list({square, random_.range(1, 6)}));
        } else {
            for (const Point point : {p, p + Point{1, 0}}) {
                // The repeated values are weights: 1 comes up half the time, 2 a third and 8 a
                // sixth.
                append(key, list({toJSON(point), random_.pick(std::array{1, 1, 1, 2, 2, 8})}));
            }
        }
    }

    JSONObject addAim(std::string_view task, int quantity) {
        const JSONObject aim = JSONObject().set("task", task).set("quantity", quantity);
        aims_.Add(aim);
        return aim;
    }

    void place(const JSONArray& fruit) { append("predefinedFruits", list({toJSON(anyPoint()), fruit})); }

    void append(std::string_view key, const JSONArray& entry) {
        // A key that is not there yet starts from an empty array, so the first entry also creates
        // the list.
        json_.set(key, json_.getArray(key).value_or(JSONArray()).Add(entry));
    }

    /// The lower left cell of a square that lies on the board.
    Point anyPoint(int size = 1) { return {random_.range(0, width_ - size + 1), random_.range(0, height_ - size + 1)}; }

    Random& random_;
    int width_;
    int height_;
    JSONObject json_;
    JSONArray aims_;
};

} // namespace

std::vector<const KindFeature*> allKinds() {
    // The parameterised tests ask for the kinds while they are being registered, before a fixture
    // has run, so the configuration is set up here and on every call. The manager owns the
    // features; the pointers only borrow them.
    Match3Config::init();
    std::vector<const KindFeature*> kinds;
    for (const auto& feature : FeatureManager::Instance().features()) {
        if (const auto* kind = dynamic_cast<const KindFeature*>(feature.get())) {
            kinds.push_back(kind);
        }
    }
    return kinds;
}

JSONObject createRandomLevel(const KindFeature& kind, Random& random) {
    RandomLevel level(random);
    level.add(kind);
    const std::vector<const KindFeature*> kinds = allKinds();
    for (int others = random.range(0, 7); others > 0; --others) {
        // The same kind may be drawn again, which simply adds more of it.
        level.add(*random.pick(kinds));
    }
    return level.finish();
}

} // namespace zovav
