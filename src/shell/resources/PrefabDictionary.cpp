/*
 * Reads a template's entries into two parallel lists, then builds the map from them, turning a
 * repeated key into a template error.
 */
#include "shell/resources/PrefabDictionary.h"

#include "stage/draw/Atlas.h"
#include "stage/templates/Attributes.h"

namespace zovav {

template <class Value>
void PrefabDictionaryBuilder<Value>::configure(Attributes& attributes) {
    attributes.readData("entry", [this](Attributes& entry) {
        std::string name;
        // The key is read straight into its new place in the list; one value follows below, so the
        // lists stay equally long.
        if (!entry.read("key", dictionary.keys.emplace_back()) || !entry.read(valueAttribute_, name)) {
            entry.fail("key", fmt::format("an entry needs `key` and `{}`", valueAttribute_));
        }
        if constexpr (std::is_same_v<Value, const Sprite*>) {
            dictionary.values.push_back(Atlas::Instance().get(name));
        } else {
            dictionary.values.push_back(std::move(name));
        }
    });
    try {
        dictionary.rebuild();
    } catch (const std::invalid_argument& failure) {
        attributes.fail("class", failure.what());
    }
}

// The header declares these two as `extern template`, so they must be instantiated here.
template class PrefabDictionaryBuilder<std::string>;
template class PrefabDictionaryBuilder<const Sprite*>;

} // namespace zovav
