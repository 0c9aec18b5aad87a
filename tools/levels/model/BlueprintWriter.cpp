/*
 * Writes a Blueprint as the JSON that readBlueprint understands. The plain fields go first, then
 * the portals, spawns and items are gathered into lists by key, and the rains follow. Some values
 * are derived on the way, such as the animal of an aim or a traveller's limit for the level, so
 * the aims must be final before this runs.
 */
#include <algorithm>

#include <fmt/format.h>

#include "model/BlueprintJson.h"
#include "model/Spelling.h"

namespace zovav::levels {

namespace {

constexpr std::array kAnimals{"cat", "dog", "rabbit", "panda", "fox", "pig"};

JSONArray list(std::initializer_list<JSONType> values) {
    return JSONArray::toArray(values);
}

JSONArray pointJSON(Point point) {
    return list({point.x, point.y});
}

void append(JSONObject& json, std::string_view key, const JSONArray& entry) {
    // The list is made with its first entry, so a level without portals has no "portals" key at
    // all. The reader takes that as an empty list.
    if (!json.hasKey(key)) {
        json.set(key, JSONArray());
    }
    json.getArray(key)->Add(entry);
}

JSONArray describePiece(const Item& item) {
    const Kind& kind = *item.kind;
    const std::string_view colour = kind.is(Kind::Coloured) ? nameOf(item.colour) : "Special";
    if (kind.form == Kind::Form::LayeredPiece) {
        // Repeats the key in front of the count, as in "Crate3" for a key "Crate"; readPiece cuts
        // off the key's length to find the number.
        return list({"Special", kind.key, fmt::format("{}{}", kind.key, countOf(item))});
    }
    if (item.is("Cube")) {
        return list({colour});
    }
    if (item.is("Rocket")) {
        return list({colour, kind.key, item.isUpright() ? "Vertical" : "Horizontal"});
    }
    return list({colour, fruitTypeOf(kind)});
}

void writeItem(JSONObject& json, const Item& item) {
    const Kind& kind = *item.kind;
    if (kind.isPiece()) {
        // An Item is anchored at its top left, but the file wants the lower left. With side 2, (3,
        // 5) is written as (3, 4).
        const Point lowerLeft{item.at.x, item.at.y - kind.side + 1};
        append(json, "predefinedFruits", list({pointJSON(lowerLeft), describePiece(item)}));
        if (kind.form == Kind::Form::Piece && !kind.key.empty()) {
            // Rains are written after the items, so if a rain uses this same key, its settings
            // take the place of the empty object.
            json.set(kind.key, JSONObject());
        }
    } else if (kind.form == Kind::Form::Layer) {
        append(json, layerKeyOf(kind, item.colour), list({pointJSON(item.at), countOf(item)}));
    } else {
        JSONArray cells;
        // The order matters: readLayers takes the first cell as the item's top left.
        for (const Point cell : item.cells()) {
            cells.Add(pointJSON(cell));
        }
        append(json, kind.key, list({cells, countOf(item)}));
    }
}

void writeRain(JSONObject& json, const Blueprint& level, const Rain& rain) {
    JSONObject settings;
    if (rain.kind->is(Kind::Travels)) {
        const auto aim = std::ranges::find(level.aims, rain.kind->aim, &Aim::task);
        // A traveller's rate is a number of pieces, so it is written whole and any fraction is cut
        // off.
        settings.set("max_on_table", static_cast<int>(rain.rate));
        // The level brings no more travellers than its first aim for them asks for, or 0 is
        // written when no aim names their task.
        settings.set("max_on_level", aim == level.aims.end() ? 0 : aim->quantity);
    } else {
        settings.set("probability", rain.rate);
    }
    json.set(rainKeyOf(*rain.kind), settings);
}

JSONArray tableJSON(const Blueprint& level) {
    JSONArray rows;
    // Goes from the top row down, the order in which readBoard expects the rows.
    for (int y = level.height - 1; y >= 0; --y) {
        JSONArray row;
        for (int x = 0; x < level.width; ++x) {
            row.Add(level.isCell({x, y}) ? 1 : 0);
        }
        rows.Add(row);
    }
    return rows;
}

JSONObject tasksJSON(const Blueprint& level) {
    JSONArray aims;
    for (const Aim& aim : level.aims) {
        JSONObject entry;
        entry.set("task", aim.task);
        if (aim.colour != Colour::None) {
            entry.set("taskTag", nameOf(aim.colour));
        }
        entry.set("quantity", aim.quantity);
        // Count() is the number of aims already added. In level 5 the first aim gets index 4,
        // "fox", and the second 6 % 6 = 0, "cat". Steps of two keep three aims in a row distinct,
        // and a fourth repeats the first.
        entry.set("textureId", kAnimals[(level.number - 1 + aims.Count() * 2) % kAnimals.size()]);
        aims.Add(entry);
    }
    return JSONObject().set("maxActive", level.maxActive).set("list", aims);
}

} // namespace

JSONObject toJSON(const Blueprint& level) {
    JSONObject json;
    json.set("level", level.number).set("motif", level.motif).set("version", level.version);
    json.set("moves", level.moves).set("score", JSONArray::toArray(level.stars)).set("background", level.background);
    for (const Colour colour : level.colours) {
        // Keeps the order of the colours, which has a meaning: a drawn level's first colour is its
        // taught one.
        json.set("fruits", json.getArray("fruits").value_or(JSONArray()).Add(nameOf(colour)));
    }
    json.set("tasks", tasksJSON(level));
    json.set("size", list({level.width, level.height})).set("table", tableJSON(level));
    for (const Passage& portal : level.portals) {
        append(json, "portals", list({pointJSON(portal.entrance), pointJSON(portal.exit)}));
    }
    for (const Point spawn : level.spawns) {
        append(json, "spawn", JSONArray().Add(pointJSON(spawn)));
    }
    for (const Item& item : level.items) {
        writeItem(json, item);
    }
    for (const Rain& rain : level.rains) {
        writeRain(json, level, rain);
    }
    return json;
}

} // namespace zovav::levels
