#pragma once

#include "stage/Component.h"

#include <map>

namespace zovav {

struct Sprite;

/// Pictures by the names that the rules and the server use for them.
class IconStorage : public Component {
public:
    /// Null for an empty id; an unknown one is also logged.
    const Sprite* getIcon(std::string_view id) const;

protected:
    /// `prefix="board/aim-"` takes in every sprite so named, under the rest of its name; `<data.icon name sprite/>`
    /// adds one. With `icons="true"` each is shown by its small copy where the art makes one.
    void configure(Attributes& attributes) override;

private:
    std::map<std::string, const Sprite*, std::less<>> icons_;
};

/// Templates by the names that the game's data uses for them.
class PrefabStorage : public Component {
public:
    /// The template's name; an unknown `name` is logged and gives an empty text.
    std::string getExtensionPrefabObject(std::string_view name) const;

    const std::map<std::string, std::string, std::less<>>& prefabs() const { return prefabs_; }

protected:
    /// `prefix` takes every template whose name starts so, under the rest of its name. Children:
    /// `<data.prefab name template/>`.
    void configure(Attributes& attributes) override;

private:
    std::map<std::string, std::string, std::less<>> prefabs_;
};

/// The tables that many screens share, filled in the template "GlobalIconStorage".
class GlobalIconStorage : public Component {
public:
    /// The one that start-up loaded. Asked for before that, it is built on the spot.
    static GlobalIconStorage& Instance();

    /// The first avatar for an id outside the list. An empty list is logged and gives null.
    const Sprite* getDefaultAvatar(int id) const;

    /// The default avatars, by id.
    std::vector<const Sprite*> avatars;

    Bound<IconStorage> aimIcons{this, "aimIcons"};
    Bound<IconStorage> heroIcons{this, "heroIcons"};
    Bound<IconStorage> aimFlyIcons{this, "aimFlyIcons"};
    Bound<IconStorage> boosterIcons{this, "boosterIcons"};
    Bound<IconStorage> battlePassIcons{this, "battlePassIcons"};
    Bound<IconStorage> coinsStorage{this, "coinsStorage"};
    Bound<IconStorage> livesStorage{this, "livesStorage"};
    Bound<IconStorage> achievementsStorage{this, "achievementsStorage"};
    Bound<PrefabStorage> extensions{this, "extensions"};
    Bound<PrefabStorage> saleButtons{this, "saleButtons"};
    Bound<PrefabStorage> holidayStickers{this, "holidayStickers"};
    Bound<PrefabStorage> holidayCurrencyGUIs{this, "holidayCurrencyGUIs"};

protected:
    /// Children: `<data.avatar sprite/>`.
    void configure(Attributes& attributes) override;
    void onCreate() override;
};

} // namespace zovav
