#pragma once

#include <vector>

#include "shell/popups/PopUp.h"
#include "shell/widgets/StateLayout.h"
#include "world/tasks/pets/AnimalModificationManager.h"

namespace zovav {

/// What a new task day brings: its crystals, and the icons of the pets' skins and cloths that it opens.
struct NewDayRewardInfo {
    int rewardCrystals = 0;
    std::vector<NewDayUnlockedItem> unlockedItems;
};

/// "New Day!": a day's crystals and up to six of the pet items it opens. Nothing in the game opens it yet; it stands
/// ready for a new-day flow that offers the items of a day.
class ModificationsRewardPopUp : public PopUp {
public:
    enum class NewDayModificationsMode { OneItem = 1, TwoItems, ThreeItems, FourItems, FiveItems, SixItems };

    struct Params {
        NewDayRewardInfo newDayRewardInfo;
    };

    static constexpr int MAX_ITEMS = 6;

    static PopUpRequest<ModificationsRewardPopUp> createPopUp(GameScene& parent, Params params);

    void init(const Params& params);

protected:
    void onPopUpFullyVisible() override;

private:
    Bound<CandyButton> okButton_{this, "okButton"};
    Bound<Label> rewardLabel_{this, "rewardLabel"};
    Bound<StateLayout> stateLayout_{this, "itemsState"};
};

} // namespace zovav
