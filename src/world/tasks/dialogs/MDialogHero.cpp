/*
 * Supplies the portraits, backgrounds and names of dialog speakers by id. A speaker is filled
 * either from its template through configure or, on the first request for an id that no child
 * carries, from the dialog book by fromBook, which adds it as a new child node. The holder keeps
 * each answer in heroes_, so the child scan runs once and each id is sought in the book at most
 * once.
 */
#include "world/tasks/dialogs/MDialogHero.h"

#include "stage/draw/Atlas.h"
#include "stage/templates/Attributes.h"
#include "world/map/WorldHolder.h"
#include "world/map/config/MapConfig.h"

namespace zovav {
namespace {

Handle<MDialogHerosHolder> instance;

// Null when the attribute is absent; otherwise whatever the atlas finds under the name.
const Sprite* readSprite(Attributes& attributes, std::string_view name) {
    std::string sprite;
    if (!attributes.read(name, sprite)) {
        return nullptr;
    }
    return Atlas::Instance().find(sprite);
}

} // namespace

void MDialogHero::configure(Attributes& attributes) {
    attributes.read("nameText", heroName);
    attributes.read("mapHeroID", mapHeroID);
    defaultImage = readSprite(attributes, "defaultSprite");
    attributes.readData("emoji", [this](Attributes& entry) {
        std::string name;
        if (!entry.read("name", name)) {
            entry.fail("name", "`name` is missing");
        }
        emojiImages[name] = readSprite(entry, "sprite");
    });
    attributes.readData("background", [this](Attributes& entry) {
        std::string name;
        // Stands for entries that give no type, since read leaves its target for the default to
        // show through.
        int type = static_cast<int>(DialogBackgroundType::HalfOfTheScreen);
        if (!entry.read("name", name)) {
            entry.fail("name", "`name` is missing");
        }
        entry.read("type", type);
        backgroundImages[name] = readSprite(entry, "sprite");
        backgroundTypes[name] = type;
    });
}

const Sprite* MDialogHero::getSpriteForPhrase(const SerDialogPhrase& phrase) const {
    return getSpriteForPhraseByString(phrase.heroEmoji);
}

// Falls back to the default portrait in three cases: no emotion given, an unknown one, or a known
// one whose sprite is null.
const Sprite* MDialogHero::getSpriteForPhraseByString(const std::optional<std::string>& emoji) const {
    if (emoji) {
        if (const auto found = emojiImages.find(*emoji); found != emojiImages.end() && found->second) {
            return found->second;
        }
    }
    return defaultImage;
}

const Sprite* MDialogHero::getBackgroundSpriteForPhrase(const SerDialogPhrase& phrase) const {
    if (!phrase.heroBackground) {
        return nullptr;
    }
    const auto found = backgroundImages.find(*phrase.heroBackground);
    return found == backgroundImages.end() ? nullptr : found->second;
}

// A background that is unnamed or unknown counts as half of the screen, so callers get a usable
// type even where the sprite is null.
DialogBackgroundType MDialogHero::typeOfBackgroundSprite(const SerDialogPhrase& phrase) const {
    if (phrase.heroBackground) {
        if (const auto found = backgroundTypes.find(*phrase.heroBackground); found != backgroundTypes.end()) {
            return static_cast<DialogBackgroundType>(found->second);
        }
    }
    return DialogBackgroundType::HalfOfTheScreen;
}

MDialogHerosHolder* MDialogHerosHolder::Instance() {
    return instance.get();
}

void MDialogHerosHolder::onCreate() {
    instance = this;
}

void MDialogHerosHolder::onDestroy() {
    // When a newer holder has already taken over, the end of an older one must not clear it.
    if (instance.get() == this) {
        instance = nullptr;
    }
}

// Looks among the children first, then in the book. Children added by other code after the first
// call are not scanned again, and of two children with the same name emplace keeps the first.
const MDialogHero* MDialogHerosHolder::getHero(const std::string& id) {
    if (!cached_) {
        cached_ = true;
        for (MDialogHero* hero : node().findAll<MDialogHero>()) {
            heroes_.emplace(hero->node().name(), hero);
        }
    }
    if (const auto found = heroes_.find(id); found != heroes_.end()) {
        return found->second.get();
    }
    const MDialogHero* hero = fromBook(id);
    // A miss is stored as null. An id asked for before the world has its dialogs therefore stays
    // null for this holder, even once they are there.
    heroes_.emplace(id, const_cast<MDialogHero*>(hero));
    return hero;
}

const MDialogHero* MDialogHerosHolder::fromBook(const std::string& id) {
    const WorldHolder* world = WorldHolder::existing();
    if (!world || !world->dialogs) {
        return nullptr;
    }
    const auto found = world->dialogs->heroes.find(id);
    if (found == world->dialogs->heroes.end()) {
        return nullptr;
    }
    const SerDialogHero& record = found->second;
    const auto sprite = [](const std::string& name) { return Atlas::Instance().find(name); };
    // The new node carries the id as its name, as the template children do. getHero scans before
    // it comes here, so this child is not registered twice.
    auto& hero = node().addChild(id).add<MDialogHero>();
    hero.heroName = record.heroName.value_or(id);
    // Left empty for a speaker who is not among the map's heroes, or while there is no map
    // configuration.
    if (const MapConfig* config = MapConfig::Instance(); config && config->heroes.dic.contains(id)) {
        hero.mapHeroID = id;
    }
    hero.defaultImage = record.defaultImage ? sprite(*record.defaultImage) : nullptr;
    for (const auto& [emoji, picture] : record.emojiImages) {
        hero.emojiImages[emoji] = sprite(picture);
    }
    for (const auto& [name, picture] : record.backgroundImages) {
        hero.backgroundImages[name] = sprite(picture);
        const auto type = record.backgroundTypes.find(name);
        // The book may list a picture without a type; it then gets the same default as in
        // configure.
        hero.backgroundTypes[name] = type == record.backgroundTypes.end()
                                         ? static_cast<int>(DialogBackgroundType::HalfOfTheScreen)
                                         : type->second;
    }
    return &hero;
}

} // namespace zovav
