/*
 * Fills the new-day window with the crystals and the icons of the opened items. The number of
 * items picks the layout's variant, and the icons then go into the places of that variant by their
 * order in the list.
 */
#include "world/tasks/pets/ModificationsRewardPopUp.h"

#include "framework/text/NumbersFormat.h"
#include "framework/text/Translation.h"
#include "framework/util/EnumName.h"
#include "shell/resources/SoundManager.h"
#include "stage/widgets/SpriteWidget.h"

#include <algorithm>
#include <fmt/core.h>

namespace zovav {
namespace {

constexpr std::string_view kSoundNewDay = "reward";

} // namespace

PopUpRequest<ModificationsRewardPopUp> ModificationsRewardPopUp::createPopUp(GameScene& parent, Params params) {
    return openPopUp<ModificationsRewardPopUp>(parent, "ModificationsRewardPopUp", std::move(params));
}

void ModificationsRewardPopUp::init(const Params& params) {
    setTitle(Translation::_("New Day!"));
    rewardLabel_->setText(NumbersFormat::formatLongNumber(params.newDayRewardInfo.rewardCrystals));
    // Eight items give 6, and the last two are not shown. With none, the layout keeps the state it
    // had.
    const int count = std::min(static_cast<int>(params.newDayRewardInfo.unlockedItems.size()), MAX_ITEMS);
    if (count > 0) {
        // The modes count from OneItem = 1, so the number converts directly: 3 is ThreeItems, with
        // places itemsState/ThreeItems/place1 to place3.
        stateLayout_->setState(static_cast<NewDayModificationsMode>(count));
        stateLayout_->flush();
    }
    // Each variant has its own places; the shown one holds as many as there are items.
    for (int i = 0; i < count; ++i) {
        auto* place = node().find<SpriteWidget>(
            fmt::format("itemsState/{}/place{}", enumName(static_cast<NewDayModificationsMode>(count)), i + 1));
        if (place) {
            place->setSprite(params.newDayRewardInfo.unlockedItems[static_cast<size_t>(i)].icon);
        }
    }
    onChoice(*okButton_);
}

void ModificationsRewardPopUp::onPopUpFullyVisible() {
    SoundManager::playEffect(kSoundNewDay);
}

} // namespace zovav
