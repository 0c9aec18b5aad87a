#pragma once

#include "framework/util/OrderedMap.h"
#include "platform/Log.h"
#include "stage/Component.h"

#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace zovav {

struct Sprite;

/// A table of content by name. It is stored as two parallel lists and read through `dictionary`.
template <class Key, class Value>
struct PrefabDictionary {
    OrderedMap<Key, Value> dictionary;
    std::vector<Key> keys;
    std::vector<Value> values;

    /// Fills the lists from the map.
    void flatten() {
        keys.clear();
        values.clear();
        for (const auto& [key, value] : dictionary) {
            keys.push_back(key);
            values.push_back(value);
        }
    }

    /// Fills the map from the lists. Throws when they differ in length, and at the first repeated key.
    void rebuild() {
        dictionary.clear();
        if (keys.size() != values.size()) {
            throw std::invalid_argument("there are --- keys and --- values after deserialization. Make sure that both "
                                        "key and value types are serializable.");
        }
        for (size_t i = 0; i < keys.size(); ++i) {
            if (!dictionary.emplace(keys[i], values[i]).second) {
                throw std::invalid_argument(fmt::format("the key {} is there twice", keys[i]));
            }
        }
    }
};

using DictionaryStringInt = PrefabDictionary<std::string, int>;
using DictionaryStringFloat = PrefabDictionary<std::string, float>;
using PrefabDictionarySprite = PrefabDictionary<std::string, const Sprite*>;
/// Sounds, templates and clips are referred to by name.
using PrefabDictionaryAudioClip = PrefabDictionary<std::string, std::string>;
using PrefabDictionarySceneObject = PrefabDictionary<std::string, std::string>;
using PrefabDictionarySkeletalFile = PrefabDictionary<std::string, std::string>;

/// A field that holds one chosen key of a dictionary.
struct PrefabDictionaryPicker {
    std::optional<std::string> ID;
};

/// A component that holds a dictionary, whatever its values.
class IPrefabDictionaryBuilder : public Component {
public:
    virtual std::vector<std::string> getKeys() const = 0;
};

/// Holds the dictionary that a template writes as `<data.entry key="rose" sprite="garden/rose"/>` children.
template <class Value>
class PrefabDictionaryBuilder : public IPrefabDictionaryBuilder {
public:
    std::vector<std::string> getKeys() const override { return dictionary.keys; }

    PrefabDictionary<std::string, Value> dictionary;

protected:
    /// `valueAttribute` is the attribute of an entry that holds its value.
    explicit PrefabDictionaryBuilder(const char* valueAttribute) : valueAttribute_(valueAttribute) {}

    void configure(Attributes& attributes) override;

private:
    const char* valueAttribute_;
};

extern template class PrefabDictionaryBuilder<std::string>;
extern template class PrefabDictionaryBuilder<const Sprite*>;

struct PrefabDictionaryBuilder_Sprite : PrefabDictionaryBuilder<const Sprite*> {
    PrefabDictionaryBuilder_Sprite() : PrefabDictionaryBuilder("sprite") {}
};

struct PrefabDictionaryBuilder_AudioClip : PrefabDictionaryBuilder<std::string> {
    PrefabDictionaryBuilder_AudioClip() : PrefabDictionaryBuilder("sound") {}
};

struct PrefabDictionaryBuilder_SceneObject : PrefabDictionaryBuilder<std::string> {
    PrefabDictionaryBuilder_SceneObject() : PrefabDictionaryBuilder("template") {}
};

struct PrefabDictionaryBuilder_SkeletalFile : PrefabDictionaryBuilder<std::string> {
    PrefabDictionaryBuilder_SkeletalFile() : PrefabDictionaryBuilder("clip") {}
};

} // namespace zovav
