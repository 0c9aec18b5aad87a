/*
 * Reads and writes the dialog book as JSON with short keys: each type's fromJSON takes what its
 * toJSON writes, and SerAllDialogs builds its two maps from the lists of the others. Ids live
 * inside the entries, so the maps' keys are rebuilt on reading and not written separately.
 */
#include "world/tasks/dialogs/SerAllDialogs.h"

#include "framework/json/JsonDictionary.h"

namespace zovav {

void SerDialogPhrase::fromJSON(const JSONObject& json) {
    text = json.getString("t");
    // An absent key leaves the field as it was, so a fresh phrase keeps its defaults, such as task
    // 0.
    if (json.hasKey("ti")) {
        taskId = json.getInt("ti");
    }
    if (json.hasKey("h")) {
        hero = json.getString("h");
        if (json.hasKey("he")) {
            heroEmoji = json.getString("he");
        }
        if (json.hasKey("hb")) {
            heroBackground = json.getString("hb");
        }
        // Read without a key test, since toJSON writes the position whenever there is a speaker.
        heroPosition = static_cast<DialogHeroPosition>(json.getInt("hp"));
    }
    // Steps that cannot be read leave the phrase without any.
    try {
        actions = JSONArray::read<SerTaskAction>(json.getArray("a"));
    } catch (const JSONError&) {
        actions.clear();
    }
}

JSONObject SerDialogPhrase::toJSON() const {
    JSONObject json;
    // Text passes through removeLines on the way out, so a phrase that is read and written again
    // may differ from its source.
    json.set("t", text ? std::optional(removeLines(*text)) : std::nullopt);
    if (taskId != 0) {
        json.set("ti", taskId);
    }
    if (hero) {
        json.set("h", *hero);
        if (heroEmoji) {
            json.set("he", *heroEmoji);
        }
        if (heroBackground) {
            json.set("hb", *heroBackground);
        }
        json.set("hp", static_cast<int>(heroPosition));
    }
    if (!actions.empty()) {
        json.set("a", JSONArray::toArray(actions));
    }
    return json;
}

void SerDialog::fromJSON(const JSONObject& json) {
    id = json.getString("i");
    phrases = JSONArray::read<SerDialogPhrase>(json.getArray("p"));
}

JSONObject SerDialog::toJSON() const {
    JSONObject json;
    json.set("i", id).set("p", JSONArray::toArray(phrases));
    return json;
}

void SerDialogHero::fromJSON(const JSONObject& json) {
    id = json.getString("i");
    heroName = json.getString("n");
    defaultImage = json.getString("di");
    if (json.hasKey("e")) {
        emojiImages = readDictionaryFromStrings(json.getArray("e"));
    }
    if (json.hasKey("b")) {
        backgroundImages = readDictionaryFromStrings(json.getArray("b"));
    }
    if (json.hasKey("bt")) {
        backgroundTypes = readDictionaryFromStringsInts(json.getArray("bt"));
    }
}

JSONObject SerDialogHero::toJSON() const {
    JSONObject json;
    // The emoji list is written even when empty, while the two background lists below are left
    // out.
    json.set("i", id).set("n", heroName).set("di", defaultImage).set("e", toArrayDictionary(emojiImages));
    if (!backgroundImages.empty()) {
        json.set("b", toArrayDictionary(backgroundImages));
    }
    if (!backgroundTypes.empty()) {
        json.set("bt", toArrayDictionary(backgroundTypes));
    }
    return json;
}

const SerDialog* SerAllDialogs::getDialog(const std::string& id) const {
    const auto found = dialogs.find(id);
    // The pointer leads into the map and ends with the next fromJSON, which clears it.
    return found == dialogs.end() ? nullptr : &found->second;
}

void SerAllDialogs::fromJSON(const JSONObject& json) {
    // Emptied first, so that a second reading replaces the book instead of merging with it.
    dialogs.clear();
    for (SerDialog& dialog : JSONArray::read<SerDialog>(json.getArray("d"))) {
        if (dialog.id) {
            // Copied before the move, so that the key does not refer into the dialog being moved
            // from.
            const std::string id = *dialog.id;
            dialogs.insert_or_assign(id, std::move(dialog));
        }
    }
    heroes.clear();
    for (SerDialogHero& hero : JSONArray::read<SerDialogHero>(json.getArray("h"))) {
        if (hero.id) {
            const std::string id = *hero.id;
            heroes.insert_or_assign(id, std::move(hero));
        }
    }
}

JSONObject SerAllDialogs::toJSON() const {
    JSONArray dialogList;
    for (const auto& [id, dialog] : dialogs) {
        dialogList.Add(dialog.toJSON());
    }
    JSONArray heroList;
    for (const auto& [id, hero] : heroes) {
        heroList.Add(hero.toJSON());
    }
    JSONObject json;
    json.set("d", dialogList).set("h", heroList);
    return json;
}

} // namespace zovav
