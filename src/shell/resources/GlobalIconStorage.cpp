/*
 * Turns template attributes into tables from short names to sprites or template names, and shares
 * one set of them with the whole game. The shared component puts itself into `LoadedStorage` from
 * `onCreate`, and `Instance()` reads it from there, building the template first when the handle is
 * empty. A lookup that finds nothing gives null or an empty text instead of throwing.
 */
#include "shell/resources/GlobalIconStorage.h"

#include "platform/Log.h"
#include "stage/Stage.h"
#include "stage/draw/Atlas.h"
#include "stage/templates/Attributes.h"
#include "stage/templates/Templates.h"

#include <stdexcept>

namespace zovav {
namespace {

struct LoadedStorage : Singleton<LoadedStorage> {
    Handle<GlobalIconStorage> storage;
};

std::string required(Attributes& attributes, std::string_view name) {
    std::string value;
    if (!attributes.read(name, value)) {
        attributes.fail(name, fmt::format("`{}` is missing", name));
    }
    return value;
}

} // namespace

void IconStorage::configure(Attributes& attributes) {
    if (std::string prefix; attributes.read("prefix", prefix)) {
        for (const Sprite* sprite : Atlas::Instance().withPrefix(prefix)) {
            // With the prefix "board/aim-", the sprite "board/aim-rose" is filed under "rose".
            icons_[sprite->name.substr(prefix.size())] = sprite;
        }
    }
    attributes.readData("icon", [this](Attributes& icon) {
        // Runs after the prefix, so a single entry replaces a sprite that the prefix filed under
        // the same name.
        icons_[required(icon, "name")] = Atlas::Instance().get(required(icon, "sprite"));
    });
    // Where the art makes a small copy for menus, a menu does not read the large page of the original.
    if (bool icons = false; attributes.read("icons", icons) && icons) {
        // Has to come last, because it swaps whatever the two steps above have put in the table.
        for (auto& [name, sprite] : icons_) {
            sprite = Atlas::Instance().iconOf(sprite);
        }
    }
}

const Sprite* IconStorage::getIcon(std::string_view id) const {
    if (const auto found = icons_.find(id); found != icons_.end()) {
        return found->second;
    }
    if (!id.empty()) {
        Log::warning("Texture missing {}", id);
    }
    return nullptr;
}

void PrefabStorage::configure(Attributes& attributes) {
    if (std::string prefix; attributes.read("prefix", prefix)) {
        for (const std::string& name : Templates::Instance().names()) {
            if (name.starts_with(prefix)) {
                prefabs_[name.substr(prefix.size())] = name;
            }
        }
    }
    attributes.readData(
        "prefab", [this](Attributes& prefab) { prefabs_[required(prefab, "name")] = required(prefab, "template"); });
}

std::string PrefabStorage::getExtensionPrefabObject(std::string_view name) const {
    if (const auto found = prefabs_.find(name); found != prefabs_.end()) {
        return found->second;
    }
    Log::error("Feature prefab not found: {}", name);
    return {};
}

GlobalIconStorage& GlobalIconStorage::Instance() {
    const Handle<GlobalIconStorage>& storage = LoadedStorage::Instance().storage;
    // `storage` refers to the shared handle and is no copy: the new component's `onCreate` fills
    // it, and the dereference below relies on that.
    if (!storage && !Templates::Instance().create<GlobalIconStorage>("GlobalIconStorage", Stage::Instance().root())) {
        throw std::runtime_error("The icon tables could not be built");
    }
    return *storage;
}

void GlobalIconStorage::configure(Attributes& attributes) {
    attributes.readData(
        "avatar", [this](Attributes& avatar) { avatars.push_back(Atlas::Instance().get(required(avatar, "sprite"))); });
}

void GlobalIconStorage::onCreate() {
    LoadedStorage::Instance().storage = this;
}

const Sprite* GlobalIconStorage::getDefaultAvatar(int id) const {
    if (avatars.empty()) {
        Log::error("[GlobalIconStorage] There are no avatars");
        return nullptr;
    }
    // With three avatars, ids 0 to 2 pick their own, while -1 and 3 both get the first.
    return id >= 0 && id < std::ssize(avatars) ? avatars[id] : avatars.front();
}

} // namespace zovav
