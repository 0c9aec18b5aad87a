/*
 * Opens the chest's pop-up with its timer and contents, and passes a tap on play to whoever
 * listens to `signalOnPlayClick`.
 */
#include "events/chest/TreasureChestPopUp.h"

#include "framework/text/Translation.h"

namespace zovav {

PopUpRequest<TreasureChestPopUp> TreasureChestPopUp::createPopUp(GameScene& parent, Params args) {
    return openPopUp<TreasureChestPopUp>(parent, "TreasureChestPopUp").then([args = std::move(args)](auto& popUp) {
        popUp.init(args);
    });
}

void TreasureChestPopUp::init(const Params& args) {
    setTitle(Translation::_("Treasure Chest"));
    timer_->startTimer(args.eventEnd);
    view_->init(args.gift);
    playButton_->signalOnClick.add(this, &TreasureChestPopUp::onPlayClick);
}

void TreasureChestPopUp::onPlayClick() {
    // A second tap during the hiding is ignored, so the next level is not requested twice.
    if (hideStarted()) {
        return;
    }
    signalOnPlayClick.raise();
    hide();
}

} // namespace zovav
