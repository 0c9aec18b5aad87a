/*
 * Rebuilds a Blueprint from the JSON that the writer makes. Pieces come from one shared list,
 * while the other items are looked up under the keys of their kinds, and rains under the keys of
 * the piece kinds. An absent list or section counts as empty, but a piece of an unknown type
 * throws. Items therefore return with the pieces first and the rest in the order of allKinds,
 * which can differ from the order before writing.
 */
#include <algorithm>
#include <set>

#include <fmt/format.h>

#include "model/BlueprintJson.h"
#include "model/Spelling.h"

namespace zovav::levels {

namespace {

std::vector<JSONArray> entriesOf(const JSONObject& json, std::string_view key) {
    std::vector<JSONArray> entries;
    const JSONArray list = json.getArray(key).value_or(JSONArray());
    for (const JSONType& entry : list) {
        // An entry that is no array becomes an empty one instead of being dropped, so the table
        // rows after it keep their places.
        entries.push_back(entry.toArray().value_or(JSONArray()));
    }
    return entries;
}

Point pointAt(const JSONArray& entry, int index) {
    const JSONArray pair = entry.getArray(index).value_or(JSONArray());
    return {pair.getInt(0), pair.getInt(1)};
}

void readBoard(Blueprint& level, const JSONObject& json) {
    const JSONArray size = json.getArray("size").value_or(JSONArray());
    // A negative side would turn into a huge size in resize, so it is raised to 0.
    level.resize(std::max(size.getInt(0), 0), std::max(size.getInt(1), 0));
    std::vector<JSONArray> rows = entriesOf(json, "table");
    // Fills up or cuts the list to the height, which keeps the index below in range.
    rows.resize(level.height);
    for (int y = 0; y < level.height; ++y) {
        for (int x = 0; x < level.width; ++x) {
            // The file starts with the top row, but y counts from the bottom: with height 9, y = 0
            // reads rows[8].
            if (rows[level.height - 1 - y].getInt(x) > 0) {
                level.setCell({x, y});
            }
        }
    }
    for (const JSONArray& entry : entriesOf(json, "portals")) {
        level.portals.push_back({pointAt(entry, 0), pointAt(entry, 1)});
    }
    for (const JSONArray& entry : entriesOf(json, "spawn")) {
        level.spawns.push_back(pointAt(entry, 0));
    }
}

Item readPiece(const JSONArray& entry) {
    std::vector<std::string> words = JSONArray::readString(entry.getArray(1));
    // The words are colour, type and detail. A Cube is written as its colour alone, so the list is
    // filled up before words[1] and words[2] are read.
    words.resize(3);
    const auto kinds = allKinds();
    const auto kind = std::ranges::find_if(
        kinds, [&](const Kind& candidate) { return candidate.isPiece() && fruitTypeOf(candidate) == words[1]; });
    if (kind == kinds.end()) {
        throw std::runtime_error(fmt::format("{} is not for use in levels", words[1]));
    }
    // The file names the lower left cell and an Item its top left one. With side 2, (3, 4) becomes
    // (3, 5); writeItem does the reverse.
    Item item{.kind = &*kind, .at = pointAt(entry, 0) + Point{0, kind->side - 1}, .colour = colourNamed(words[0])};
    if (kind->form == Kind::Form::LayeredPiece) {
        // The detail is the key with the count behind it, so for a key "Crate" the word "Crate3"
        // gives 3. A word shorter than the key, or one without a number after it, throws.
        applyCount(item, std::stoi(words[2].substr(kind->key.size())));
    } else if (words[2] == "Horizontal") {
        // Only the axis is stored, so a rocket written as South returns as North, and West as
        // East.
        item.heading = Heading::East;
    }
    return item;
}

void readLayers(Blueprint& level, const JSONObject& json, const Kind& kind) {
    std::set<std::string> keysRead;
    for (int index = 1; index < static_cast<int>(Colour::Pink); ++index) {
        const Colour colour = kind.is(Kind::Coloured) ? static_cast<Colour>(index) : Colour::None;
        const std::string key = layerKeyOf(kind, colour);
        // A kind without colours has the same key in each round. Without this check its items
        // would be added again for every further colour.
        if (!keysRead.insert(key).second) {
            continue;
        }
        for (const JSONArray& entry : entriesOf(json, key)) {
            // A layer's entry is a point and a count. Other forms hold a list of cells in place of
            // the point, and its first cell is the top left because the writer follows
            // Item::cells.
            const JSONArray cells = kind.form == Kind::Form::Layer ? entry : entry.getArray(0).value_or(JSONArray());
            Item item{.kind = &kind, .at = pointAt(cells, 0), .colour = colour};
            applyCount(item, entry.getInt(1));
            level.items.push_back(item);
        }
    }
}

void readRain(Blueprint& level, const JSONObject& json, const Kind& kind) {
    const JSONObject settings = json.getObject(rainKeyOf(kind)).value_or(JSONObject());
    // The limit for the whole level is not read, since writeRain takes it from the aims.
    const float rate = settings.getFloat(kind.is(Kind::Travels) ? "max_on_table" : "probability");
    if (rate > 0) {
        level.rains.push_back({&kind, rate});
    }
}

void readAims(Blueprint& level, const JSONObject& tasks) {
    level.maxActive = tasks.getInt("maxActive");
    const JSONArray list = tasks.getArray("list").value_or(JSONArray());
    for (const JSONType& entry : list) {
        const JSONObject aim = entry.toObject().value_or(JSONObject());
        level.aims.push_back({aim.getString("task").value_or(""), colourNamed(aim.getString("taskTag").value_or("")),
                              aim.getInt("quantity")});
    }
}

} // namespace

Blueprint readBlueprint(const JSONObject& json) {
    Blueprint level;
    level.number = json.getInt("level");
    level.motif = json.getString("motif").value_or("");
    level.version = json.getString("version").value_or("");
    level.background = json.getString("background").value_or("");
    level.moves = json.getInt("moves");
    const JSONArray stars = json.getArray("score").value_or(JSONArray());
    level.stars = {stars.getInt(0), stars.getInt(1), stars.getInt(2)};
    for (const std::string& name : JSONArray::readString(json.getArray("fruits"))) {
        level.colours.push_back(colourNamed(name));
    }
    readAims(level, json.getObject("tasks").value_or(JSONObject()));
    readBoard(level, json);
    for (const JSONArray& entry : entriesOf(json, "predefinedFruits")) {
        level.items.push_back(readPiece(entry));
    }
    for (const Kind& kind : allKinds()) {
        if (kind.isPiece()) {
            readRain(level, json, kind);
        } else {
            readLayers(level, json, kind);
        }
    }
    return level;
}

} // namespace zovav::levels
