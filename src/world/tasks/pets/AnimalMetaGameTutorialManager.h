#pragma once

#include "framework/core/Routine.h"
#include "framework/core/Singleton.h"
#include "framework/json/Json.h"

namespace zovav {

/// The three arrows that lead a new player to dressing a pet: on the hub's pets button, on the first pet of the pets
/// scene and on the clothes button of a pet's page. Each shows until what it points at is tapped. The flags are the
/// device's, not the player record's.
class AnimalMetaGameTutorialManager : public Singleton<AnimalMetaGameTutorialManager> {
public:
    struct AnimalMetaGameTutorialInfo : JSONSupport {
        bool chooseLevelTutorial = false;
        bool allAnimalsTutorial = false;
        bool oneAnimalTutorial = false;

        void fromJSON(const JSONObject& json) override;
        JSONObject toJSON() const override;
    };

    static constexpr const char* STORAGE_KEY_METAGAME_TUTORIAL = "animalMetaGameTutorial";

    Routine init() { return readMetagameTutorialInfo(); }
    /// Nothing stored leaves the flags as they are.
    Routine readMetagameTutorialInfo();
    void writeMetagameTutorialInfo() const;

    /// Once a pet is unlocked, until the hub's pets button is tapped.
    bool isTimeToShowChooseLevelTutorialArrow() const;
    bool isTimeToShowAllAnimalTutorialArrow() const { return !info_.allAnimalsTutorial; }
    bool isTimeToShowAnimalModificationTutorialArrow() const { return !info_.oneAnimalTutorial; }

    void saveMetaChooseLevelTutorial() { save(info_.chooseLevelTutorial); }
    void saveAllAnimalsTutorial() { save(info_.allAnimalsTutorial); }
    void saveOneAnimalTutorial() { save(info_.oneAnimalTutorial); }

    const AnimalMetaGameTutorialInfo& metagameTutorialInfo() const { return info_; }

private:
    void save(bool& flag);

    AnimalMetaGameTutorialInfo info_;
};

} // namespace zovav
