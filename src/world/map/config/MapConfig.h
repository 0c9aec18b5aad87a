#pragma once

#include "framework/util/OrderedMap.h"
#include "stage/Component.h"

#include <optional>
#include <string>
#include <string_view>

namespace zovav {

class SkeletalFile;
struct Sprite;

/// One table of the map's configuration, filled in its template: `kind` (`sprite`, `sound`, `template` or
/// `skeletal`), `prefix` to take in every sprite or template so named under the rest of its name, `folder` to take
/// in every sprite so named under its whole name, a default
/// (`defaultSprite`, `defaultSound`, `defaultTemplate`, `defaultArmature`), and children
/// `<data.entry name="..." sprite|sound|template|armature="..."/>`.
class MapDictionary : public Component {
public:
    enum class Kind { Sprite, Sound, Template, Skeletal };

    Kind kind = Kind::Sprite;
    /// Key to the name of a sprite, sound, template or armature.
    OrderedMap<std::string, std::string> entries;
    std::string defaultValue;

protected:
    void configure(Attributes& attributes) override;
};

/// Turns the keys of the world file and the task book into sprites, sounds, effect templates, skeletal files and
/// hero templates. The first one made, by start-up from "prefabs/MapConfigHolder", is the one every reader asks.
class MapConfig : public Component {
public:
    /// A table on the child of id `prefab`. A key that is absent or not in the table gives the default.
    template <class Value>
    class ConfigViewer {
    public:
        ConfigViewer(MapDictionary::Kind kind, std::string prefab) : prefab(std::move(prefab)), kind_(kind) {}

        std::string prefab;
        Value defaultValue{};
        OrderedMap<std::string, Value> dic;

        /// A child without a table of the right kind leaves the table empty, and is logged.
        void load(const MapConfig& holder);
        Value getValue(const std::optional<std::string>& key) const;

    private:
        MapDictionary::Kind kind_;
    };

    /// Task, day and timer-hero icons.
    ConfigViewer<const Sprite*> tasks{MapDictionary::Kind::Sprite, "tasks"};
    /// Tap sounds, by name.
    ConfigViewer<std::string> clickSounds{MapDictionary::Kind::Sound, "clickSounds"};
    /// Tap effect templates, by name.
    ConfigViewer<std::string> particleSystems{MapDictionary::Kind::Template, "particleSystems"};
    /// Map object sprites, the frames of their animations and the state icons.
    ConfigViewer<const Sprite*> mapSprites{MapDictionary::Kind::Sprite, "mapSprites"};
    ConfigViewer<const SkeletalFile*> mapAnimations{MapDictionary::Kind::Skeletal, "mapAnimations"};
    ConfigViewer<const Sprite*> animalSprites{MapDictionary::Kind::Sprite, "animalSprites"};
    /// Hero, pet and butterfly templates.
    ConfigViewer<std::string> heroes{MapDictionary::Kind::Template, "heroes"};
    ConfigViewer<std::string> objectsPrefab{MapDictionary::Kind::Template, "objectsPrefab"};

    bool inited = false;

    /// Null until start-up has made one.
    static MapConfig* Instance();

    /// Loads the tables once.
    void init();

protected:
    void onCreate() override;
    void onDestroy() override;
};

} // namespace zovav
