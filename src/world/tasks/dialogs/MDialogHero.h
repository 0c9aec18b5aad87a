#pragma once

#include "framework/util/OrderedMap.h"
#include "stage/Component.h"
#include "world/tasks/dialogs/SerAllDialogs.h"

#include <map>
#include <string>

namespace zovav {

struct Sprite;

/// A speaker of the story dialogs, filled in its template: `nameText` (the name, translated), `mapHeroID` (the map hero
/// who is this speaker, if any), `defaultSprite`, and children `<data.emoji name="happy" sprite="..."/>` and
/// `<data.background name="kitchen" sprite="..." type="1|2"/>`, a type being a `DialogBackgroundType`.
class MDialogHero : public Component {
public:
    std::string heroName;
    std::string mapHeroID;
    const Sprite* defaultImage = nullptr;
    OrderedMap<std::string, const Sprite*> emojiImages;
    OrderedMap<std::string, const Sprite*> backgroundImages;
    OrderedMap<std::string, int> backgroundTypes;

    /// The portrait for the phrase's emotion, or the default one.
    const Sprite* getSpriteForPhrase(const SerDialogPhrase& phrase) const;
    const Sprite* getSpriteForPhraseByString(const std::optional<std::string>& emoji) const;
    /// Null when the phrase names no background or the speaker has none of that name.
    const Sprite* getBackgroundSpriteForPhrase(const SerDialogPhrase& phrase) const;
    DialogBackgroundType typeOfBackgroundSprite(const SerDialogPhrase& phrase) const;

protected:
    void configure(Attributes& attributes) override;
};

/// The speakers by id: its `MDialogHero` children by their ids, then the speakers of the dialog book, who are the map
/// heroes of the same ids where the map has such heroes. The latest one created is the one every reader asks.
class MDialogHerosHolder : public Component {
public:
    /// Null while there is none.
    static MDialogHerosHolder* Instance();
    /// The speaker of that id, or null. A look-up is remembered, a miss too.
    const MDialogHero* getHero(const std::string& id);

protected:
    void onCreate() override;
    void onDestroy() override;

private:
    const MDialogHero* fromBook(const std::string& id);

    std::map<std::string, Handle<MDialogHero>> heroes_;
    bool cached_ = false;
};

} // namespace zovav
