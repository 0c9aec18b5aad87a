/*
 * Gathers save troubles from the storage layer in a queue and shows them at the hub in the order
 * they came. The storage's signal and a tick every second both lead to the same function, which
 * first moves new troubles into the queue and then shows the front one if the hub is free. A flag
 * covers the time a pop-up is up, so the next trouble waits for a later signal or tick.
 */
#include "hub/prompts/SaveTroubleNotice.h"

#include "framework/core/EachSecond.h"
#include "framework/text/Translation.h"
#include "hub/scene/ChooseLevelScene.h"
#include "shell/popups/PopUps.h"
#include "shell/scenes/LoadingScene.h"

namespace zovav {

// Where the copy is kept is for whoever reads the log, which names it; the player is told what happened.
PopUpRequest<MessagePopUp> SaveDamagedPopUp::create(GameScene& parent, const std::string&) {
    return MessagePopUp::createPopUp(
        parent, "SaveDamagedPopUp",
        {.title = Translation::_("Save damaged"),
         .message = Translation::_(
             "Your saved game was damaged and could not be read. A copy of it is kept safe on this computer.")});
}

// As for a damaged save, the log names the file.
PopUpRequest<MessagePopUp> SaveHeldBackPopUp::create(GameScene& parent, const std::string&) {
    return MessagePopUp::createPopUp(
        parent, "SaveHeldBackPopUp",
        {.title = Translation::_("Can't open the save"),
         .message = Translation::_("Your saved game can't be opened just now, so this game won't be saved. Your save "
                                   "is kept as it was, safe on this computer.")});
}

PopUpRequest<MessagePopUp> SaveOpensAgainPopUp::create(GameScene& parent, const std::string&) {
    return MessagePopUp::createPopUp(
        parent, "SaveOpensAgainPopUp",
        {.title = Translation::_("Save found"),
         .message = Translation::_(
             "Your saved game can be opened again. Start the game again to go on with it: this game isn't saved.")});
}

SaveTroubleNotice::SaveTroubleNotice() {
    KeyValue::signalOnSaveTrouble().add(this, [this] { showWhenFree(); });
    // Troubles are found during the start, long before the hub is there.
    EachSecond::Instance().signalEachSecond.add(this, [this] { showWhenFree(); });
}

void SaveTroubleNotice::showWhenFree() {
    // Taking comes before the checks, so a trouble found while the hub is busy or absent waits in
    // `owed_`.
    for (KeyValue::SaveTrouble& trouble : KeyValue::takeSaveTroubles()) {
        owed_.push_back(std::move(trouble));
    }
    // The cast gives null when the active scene is not the hub, so the null test has to stand
    // first in `isFree`.
    auto* hub = dynamic_cast<ChooseLevelScene*>(GameScene::activeScene());
    const bool isFree = hub != nullptr && !LoadingScene::IsInteractiveLoadingActive() &&
                        !PopUps::Instance().isPending() && !hub->hasPopUps() && !hub->isBlocked();
    if (owed_.empty() || isOnScreen_ || !isFree) {
        return;
    }
    // With two troubles owed, this call shows the first; the second is held back until `whenGone`
    // clears the flag and a later call finds the hub free.
    isOnScreen_ = true;
    // Moved out first, because `pop_front` destroys the element.
    const KeyValue::SaveTrouble trouble = std::move(owed_.front());
    owed_.pop_front();
    using enum KeyValue::SaveTrouble::Kind;
    // Every kind other than the first two gets the last pop-up, so a new kind needs its own branch
    // here.
    const auto create = trouble.kind == Damaged    ? SaveDamagedPopUp::create
                        : trouble.kind == HeldBack ? SaveHeldBackPopUp::create
                                                   : SaveOpensAgainPopUp::create;
    create(*hub, trouble.place).whenGone(owned(this, [this] { isOnScreen_ = false; }));
}

} // namespace zovav
