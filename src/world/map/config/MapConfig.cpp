/*
 * Turns named tables from the map's templates into typed lookups. A MapDictionary collects names
 * under keys from its attributes and children; MapConfig then copies the tables once in init,
 * resolving sprites and armatures to pointers and leaving sounds and templates as names. The
 * dictionaries must be filled before init runs, as later changes to them are not picked up.
 * Readers reach the shared config through Instance and ask a viewer, which answers an unknown key
 * with its default.
 */
#include "world/map/config/MapConfig.h"

#include "framework/core/Singleton.h"
#include "platform/Log.h"
#include "shell/skeletal/SkeletalFile.h"
#include "stage/draw/Atlas.h"
#include "stage/templates/Attributes.h"
#include "stage/templates/Templates.h"

namespace zovav {
namespace {

struct LoadedConfig : Singleton<LoadedConfig> {
    Handle<MapConfig> config;
};

/// The attribute that names an entry's value, which the build checks against what exists.
std::string_view valueAttribute(MapDictionary::Kind kind) {
    switch (kind) {
        case MapDictionary::Kind::Sprite: return "sprite";
        case MapDictionary::Kind::Sound: return "sound";
        case MapDictionary::Kind::Template: return "template";
        case MapDictionary::Kind::Skeletal: return "armature";
    }
    return "sprite";
}

std::string_view defaultAttribute(MapDictionary::Kind kind) {
    switch (kind) {
        case MapDictionary::Kind::Sprite: return "defaultSprite";
        case MapDictionary::Kind::Sound: return "defaultSound";
        case MapDictionary::Kind::Template: return "defaultTemplate";
        case MapDictionary::Kind::Skeletal: return "defaultArmature";
    }
    return "defaultSprite";
}

template <class Value>
Value resolve(MapDictionary::Kind kind, const std::string& name);

template <>
const Sprite* resolve<const Sprite*>(MapDictionary::Kind, const std::string& name) {
    // An empty name means no sprite and is answered without asking the atlas, so a sprite table
    // without a default falls back to null.
    return name.empty() ? nullptr : Atlas::Instance().get(name);
}

template <>
std::string resolve<std::string>(MapDictionary::Kind, const std::string& name) {
    return name;
}

template <>
const SkeletalFile* resolve<const SkeletalFile*>(MapDictionary::Kind, const std::string& name) {
    return name.empty() ? nullptr : UISkeletalManager::Instance().find(name);
}

} // namespace

void MapDictionary::configure(Attributes& attributes) {
    // The kind has to be read first: the names of the value and default attributes, and whether
    // prefix, folder and icons are accepted, depend on it.
    attributes.read(
        "kind", kind,
        {{"sprite", Kind::Sprite}, {"sound", Kind::Sound}, {"template", Kind::Template}, {"skeletal", Kind::Skeletal}});
    const std::string_view value = valueAttribute(kind);
    if (std::string prefix; attributes.read("prefix", prefix)) {
        if (kind == Kind::Sprite) {
            for (const Sprite* sprite : Atlas::Instance().withPrefix(prefix)) {
                // With the prefix "world/", the sprite "world/bench-red" gets the key "bench-red".
                entries[sprite->name.substr(prefix.size())] = sprite->name;
            }
        } else if (kind == Kind::Template) {
            for (const std::string& name : Templates::Instance().names()) {
                if (name.starts_with(prefix)) {
                    entries[name.substr(prefix.size())] = name;
                }
            }
        } else {
            attributes.fail("prefix", "only sprite and template tables take a prefix");
        }
    }
    // The world file names its sprites whole ("world/bench-red"), so a folder is taken in under the whole names.
    if (std::string folder; attributes.read("folder", folder)) {
        if (kind == Kind::Sprite) {
            for (const Sprite* sprite : Atlas::Instance().withPrefix(folder)) {
                entries[sprite->name] = sprite->name;
            }
        } else {
            attributes.fail("folder", "only sprite tables take a folder");
        }
    }
    attributes.read(defaultAttribute(kind), defaultValue);
    // A menu shows the small copy of a map sprite where the art makes one, and so does not read the map's page.
    if (bool icons = false; attributes.read("icons", icons) && icons) {
        if (kind != Kind::Sprite) {
            attributes.fail("icons", "only sprite tables take icons");
        }
        // Only the values change, so the keys still match, and an entry without an icon keeps its
        // sprite. The default and the children read below are not swapped.
        for (auto entry = entries.begin(); entry != entries.end(); ++entry) {
            if (const Sprite* icon = Atlas::Instance().iconOf(Atlas::Instance().find(entry->second))) {
                entry.value() = icon->name;
            }
        }
    }
    // Read last, so that a child can replace a key taken in by prefix or folder. `value` views a
    // string literal, so the lambda's copy stays valid.
    attributes.readData("entry", [this, value](Attributes& entry) {
        std::string name;
        std::string target;
        if (!entry.read("name", name)) {
            entry.fail("name", "`name` is missing");
        }
        if (!entry.read(value, target)) {
            entry.fail(value, fmt::format("`{}` is missing", value));
        }
        entries[name] = target;
    });
}

template <class Value>
void MapConfig::ConfigViewer<Value>::load(const MapConfig& holder) {
    // Old entries go before the check, so a failed load leaves no stale keys; defaultValue stays
    // as it was, which is Value{} on a first load.
    dic.clear();
    const MapDictionary* table = holder.find<MapDictionary>(prefab);
    if (!table || table->kind != kind_) {
        Log::error("Wrong dictionary type MapConfig");
        return;
    }
    defaultValue = resolve<Value>(kind_, table->defaultValue);
    for (const auto& [key, name] : table->entries) {
        dic[key] = resolve<Value>(kind_, name);
    }
}

template <class Value>
Value MapConfig::ConfigViewer<Value>::getValue(const std::optional<std::string>& key) const {
    if (!key) {
        return defaultValue;
    }
    // Only a missing key falls back. A sprite or armature key with an empty name is found, and
    // gives its stored null rather than the default.
    const auto found = dic.find(*key);
    return found == dic.end() ? defaultValue : found->second;
}

// The template bodies live in this source, so each value type a viewer uses needs a line here and
// a `resolve` specialization above, or the program does not link.
template class MapConfig::ConfigViewer<const Sprite*>;
template class MapConfig::ConfigViewer<std::string>;
template class MapConfig::ConfigViewer<const SkeletalFile*>;

MapConfig* MapConfig::Instance() {
    return LoadedConfig::Instance().config.get();
}

void MapConfig::onCreate() {
    // A second config still loads its own tables, but does not replace the first.
    if (!LoadedConfig::Instance().config) {
        LoadedConfig::Instance().config = this;
    }
    init();
}

void MapConfig::onDestroy() {
    // A later config must not clear the first one's handle. When the first goes, a config already
    // alive does not take its place; the next one created does.
    if (LoadedConfig::Instance().config == this) {
        LoadedConfig::Instance().config.reset();
    }
}

void MapConfig::init() {
    if (inited) {
        return;
    }
    // Set before the loads and not reset, so a table that failed to load is not tried again.
    inited = true;
    clickSounds.load(*this);
    particleSystems.load(*this);
    mapSprites.load(*this);
    tasks.load(*this);
    mapAnimations.load(*this);
    animalSprites.load(*this);
    heroes.load(*this);
    objectsPrefab.load(*this);
}

} // namespace zovav
