/*
 * Fills the battle pass pop-ups and the hub sticker from the battle pass managers, and turns taps
 * into signals or routes. The main pop-up creates a row for each stage, and a row fills its free
 * and royale cells from the reward table. Tapping a ready reward opens the reward pop-up through
 * BattlePassGiftRoute, with a callback that reports the stage back to BattlePassManager after
 * payment. The creating functions pass init to then(), so widgets are filled only once the pop-up
 * exists. What follows a raised signal is mostly decided by the listeners that the routes attach.
 */
#include "events/battlepass/BattlePassPopUps.h"

#include "events/battlepass/BattlePassRoutes.h"
#include "framework/text/NumbersFormat.h"
#include "framework/text/TimeFormatMS.h"
#include "framework/text/Translation.h"
#include "framework/util/TimeUtilsMS.h"
#include "shell/resources/GlobalIconStorage.h"
#include "stage/templates/Templates.h"

namespace zovav {
namespace {

constexpr float kGiftFlyScale = 0.5f;

} // namespace

// A value outside the three cases can arrive through the cast in initRow; it falls past the switch
// and is named Available, so the layout still gets a known variant.
std::string_view stateName(BattlePassState state) {
    switch (state) {
        case BattlePassState::Available: return "Available";
        case BattlePassState::ReadyToTake: return "ReadyToTake";
        case BattlePassState::Taken: return "Taken";
    }
    return "Available";
}

std::string_view stateName(BattlePassActive active) {
    return active == BattlePassActive::Active ? "Active" : "\u0406nactive";
}

void BattlePassMainPopUpOneRowItem::setStateRowItem(BattlePassState state) {
    state_ = state;
    stateLayout->setState(stateName(state));
}

// The first call also stores state_, which the click check reads later. The branch state goes only
// to its layout and is not kept, so it must be passed again whenever the branch changes.
void BattlePassMainPopUpOneRowItem::setStateRowItem(BattlePassState state, BattlePassActive activeState) {
    setStateRowItem(state);
    activateStateLayout->setState(stateName(activeState));
}

// Binds the row to its stage. stage_ is set first because the click handlers look their reward up
// again by it. The handlers are added here, so this is meant to run once for each row created.
void BattlePassMainPopUpOneRow::initRow(BattlePassActive activeState, bool isActiveSeparator, int stage) {
    stage_ = stage;
    const BattlePassRewardsInfo& info = BattlePassRewardsManager::Instance().getBattlePassRewardInfo(stage);
    pointCount_->setText(std::to_string(stage));
    separatorSetActive(isActiveSeparator);
    setQuantityFromGift(*passFreeItem_, info.rewardPassFree().gift, info.rewardPassFree().rewardImage);
    setQuantityFromGift(*passRoyaleItem_, info.rewardPassRoyale().gift, info.rewardPassRoyale().rewardImage);
    passRoyaleItem_->rewardButton->signalOnClick.add(this, &BattlePassMainPopUpOneRow::onRewardButtonClickedPassRoyale);
    // Tapping the royale cell outside its reward button leads to the ticket offer; the route
    // itself turns back when the ticket is already bought.
    passRoyaleItem_->rowItemButton->signalOnClick.add(this, [] {
        if (GameScene* scene = GameScene::activeScene()) {
            BattlePassRoyaleTicketRoute::startRoute(*scene, {});
        }
    });
    passFreeItem_->rewardButton->signalOnClick.add(this, &BattlePassMainPopUpOneRow::onRewardButtonClickedPassFree);
    // The manager's value is cast straight to the enum, so its numbers must stay equal to the
    // BattlePassState enumerators.
    passFreeItem_->setStateRowItem(
        static_cast<BattlePassState>(BattlePassManager::Instance().getBattlePassButtonStatePassFree(stage)));
    passRoyaleItem_->setStateRowItem(BattlePassState::Available, activeState);
}

void BattlePassMainPopUpOneRow::separatorSetActive(bool active) {
    separator_->setActive(active);
}

// The image name, not the gift's contents, decides which amount is shown and which icon set is
// used. A table row must therefore pair them correctly: a Coins image on a gift with only boosters
// would show its coins field and not the boosters.
void BattlePassMainPopUpOneRow::setQuantityFromGift(BattlePassMainPopUpOneRowItem& oneRowItem, const BonusGift& gift,
                                                    const std::string& rewardImage) {
    const GlobalIconStorage& icons = GlobalIconStorage::Instance();
    const Sprite* icon = nullptr;
    if (rewardImage == BattlePassRewardsManager::RewardUnLimLives) {
        oneRowItem.quantity->setText(TimeFormatMS::formatTime(gift.unlimitedLivesTime));
        icon = icons.livesStorage->getIcon(rewardImage);
    } else if (rewardImage == BattlePassRewardsManager::RewardChest ||
               rewardImage == BattlePassRewardsManager::RewardMysteryBox ||
               rewardImage == BattlePassRewardsManager::RewardNewPet) {
        // A chest or mystery box holds several things and the pet's gift is empty, so one fixed
        // count stands for the whole.
        oneRowItem.quantity->setText("x1");
        icon = icons.battlePassIcons->getIcon(rewardImage);
    } else if (rewardImage == BattlePassRewardsManager::RewardCoins) {
        oneRowItem.quantity->setText(NumbersFormat::formatLongNumber(gift.coins));
        icon = icons.battlePassIcons->getIcon(rewardImage);
    } else {
        icon = icons.battlePassIcons->getIcon(rewardImage);
        // Expects a single booster: with several, the last one visited would set the text. For
        // stage 14's royale reward, three Start_BombStripe, the label becomes "x3" and the icon
        // comes from the booster set. With no boosters the label keeps its old text and the battle
        // pass icon stays.
        for (const auto& [booster, count] : gift.boosters) {
            oneRowItem.quantity->setText("x" + std::to_string(count));
            icon = icons.boosterIcons->getIcon(rewardImage);
        }
    }
    oneRowItem.rewardImage->setSprite(icon);
}

void BattlePassMainPopUpOneRow::onRewardButtonClickedPassRoyale() {
    const BattlePassRewardsInfo& info = BattlePassRewardsManager::Instance().getBattlePassRewardInfo(stage_);
    onRewardButtonClicked(*passRoyaleItem_, info.rewardPassRoyale());
}

void BattlePassMainPopUpOneRow::onRewardButtonClickedPassFree() {
    const BattlePassRewardsInfo& info = BattlePassRewardsManager::Instance().getBattlePassRewardInfo(stage_);
    onRewardButtonClicked(*passFreeItem_, info.rewardPassFree());
}

// Both branches end here. The cell's stored state decides whether the tap counts, and the reward's
// own isRoyale tells the manager later which branch was taken.
void BattlePassMainPopUpOneRow::onRewardButtonClicked(BattlePassMainPopUpOneRowItem& item,
                                                      const BattlePassReward& reward) {
    // Only a reward that shows as ready is taken, and only once; its flag is stored once it is paid.
    if (item.state() != BattlePassState::ReadyToTake) {
        return;
    }
    // Marked before the pop-up opens, so a second tap on the same cell stops at the check above.
    item.setStateRowItem(BattlePassState::Taken);
    GameScene* scene = GameScene::activeScene();
    if (!scene) {
        return;
    }
    // The callback runs after the player collects, so it holds plain copies and needs neither this
    // row nor the reward reference to be alive by then.
    const int stage = stage_;
    const bool isRoyale = reward.isRoyale;
    BattlePassGiftRoute::battlePassRewardPopUp(
        *scene, getBattlePassRewardPopUpParams(reward.gift, reward.rewardImage),
        [stage, isRoyale] { BattlePassManager::Instance().onRewardButtonClicked(stage, 1, isRoyale); });
}

// For the pet, only the icon name is filled and the gift stays empty, because givePrize pays a pet
// through the player's record and not through a gift.
BattlePassRewardPopUpParams BattlePassMainPopUpOneRow::getBattlePassRewardPopUpParams(const BonusGift& bonusGift,
                                                                                      const std::string& rewardImage) {
    BattlePassRewardPopUpParams params;
    if (rewardImage == BattlePassRewardsManager::RewardNewPet) {
        params.type = BattlePassRewardType::Pet;
        params.petImage = BattlePassRewardsManager::RewardNewPet;
    } else {
        params.gift = bonusGift;
        params.type = BattlePassRewardType::Gift;
    }
    // This number travels with the gift into the pending action, so it is read when the pop-up's
    // parameters are made, not when the reward is paid.
    params.giftId = BattlePassManager::Instance().getGiftCount();
    return params;
}

PopUpRequest<BattlePassMainPopUp> BattlePassMainPopUp::createPopUp(GameScene& parent) {
    return openPopUp<BattlePassMainPopUp>(parent, "BattlePassMainPopUp").then([](auto& popUp) { popUp.init(); });
}

// The current stage and points are read first, since turnOnSeparator and progressBarUpdateUI use
// the stored copies. They are not refreshed while the pop-up stays open.
void BattlePassMainPopUp::init() {
    BattlePassManager& manager = BattlePassManager::Instance();
    setTitle(Translation::_("Battle Pass"));
    currentStage_ = manager.getCurrentStage();
    activePointProgressBar_ = manager.getActivePointProgressBar();
    timer_->startTimer(BattlePassManager::getEnd());
    goldenTicketStateLayout_->setState(stateName(currentBatllePassActive()));
    rows_.clear();
    const int quantity = BattlePassRewardsManager::Instance().rewardQuantity;
    for (int stage = 0; stage < quantity; ++stage) {
        // The column owns the layout while rows_ keeps plain pointers in stage order; initRows
        // takes a row's position as its stage number.
        if (auto* row = Templates::Instance().create<BattlePassMainPopUpOneRow>("battle-pass-row", *rowsColumn_)) {
            rows_.push_back(row);
        }
    }
    initRows(rows_);
    // The needed points are recalculated before they are read on the next line; in the other order
    // the bar could show the previous step's value.
    manager.updateNeedlyPointToNextStepProgressBar();
    progressBarUpdateUI(manager.getNeedlyPointToNextStepProgressBar());
}

BattlePassActive BattlePassMainPopUp::currentBatllePassActive() {
    return BattlePassManager::Instance().isRoyaleActive() ? BattlePassActive::Active : BattlePassActive::Іnactive;
}

void BattlePassMainPopUp::initRows(const std::vector<BattlePassMainPopUpOneRow*>& rows) {
    for (size_t stage = 0; stage < rows.size(); ++stage) {
        const int index = static_cast<int>(stage);
        rows[stage]->initRow(currentBatllePassActive(), turnOnSeparator(index), index);
    }
}

// Marks only the row of the current stage, and none once the pass is done, when there is no next
// step to point at.
bool BattlePassMainPopUp::turnOnSeparator(int index) const {
    return index == currentStage_ && !BattlePassManager::Instance().isBattlepassDone();
}

// A finished pass gets a full bar with no fraction and no stage plate. Otherwise, 3 points of 5
// give 3.0 / 5.0 = 0.6 and the text "3/5".
void BattlePassMainPopUp::progressBarUpdateUI(int needlyPointToNextStepProgressBar) {
    if (BattlePassManager::Instance().isBattlepassDone()) {
        progressBar_->setValue(1);
        progressBarPercentsLabel_->setText("");
        progressBarQuantityBackground_->setActive(false);
        return;
    }
    // Keeps the division defined when the needed count is zero or negative; the label still prints
    // the count as it was given.
    const int needed = std::max(1, needlyPointToNextStepProgressBar);
    // The casts matter: as integers, 3 / 5 would be 0 and the bar would stay empty until the step
    // was complete.
    progressBar_->setValue(static_cast<float>(activePointProgressBar_) / static_cast<float>(needed));
    progressBarPercentsLabel_->setText(std::to_string(activePointProgressBar_) + "/" +
                                       std::to_string(needlyPointToNextStepProgressBar));
    // Stages count from zero, so stage 0 is shown here as 1.
    progressBarQuantity_->setText(std::to_string(currentStage_ + 1));
}

PopUpRequest<BattlePassRewardPopUp> BattlePassRewardPopUp::create(GameScene& parent, Params popUpParams) {
    return openPopUp<BattlePassRewardPopUp>(parent, "BattlePassRewardPopUp")
        .then([popUpParams = std::move(popUpParams)](auto& popUp) { popUp.init(popUpParams); });
}

// The parameters are stored before initReward, which reads them, and they stay readable through
// params() when the route pays. Closing and the get button both lead to onHideInitiated, so
// dismissing the pop-up still pays the reward.
void BattlePassRewardPopUp::init(const Params& popUpParams) {
    setTitle(Translation::_("Your reward"));
    popupParams_ = popUpParams;
    initReward();
    giftPlace_->setActive(false);
    signalOnClose.add(this, &BattlePassRewardPopUp::onHideClicked);
    getButton_->signalOnClick.add(this, &BattlePassRewardPopUp::onGetClicked);
}

void BattlePassRewardPopUp::initReward() {
    rewardView_->setState(popupParams_.type);
    if (popupParams_.type == BattlePassRewardType::Gift) {
        gitsView_->init(popupParams_.gift);
    } else {
        petOrAvatarSprite_->setSprite(GlobalIconStorage::Instance().battlePassIcons->getIcon(popupParams_.petImage));
    }
}

// isGetClicked_ stops a second tap from starting another flight. A pet has no items to fly, so it
// pays and hides at once; a gift pays when the flight calls back.
void BattlePassRewardPopUp::onGetClicked() {
    if (hideStarted() || isGetClicked_) {
        return;
    }
    isGetClicked_ = true;
    if (popupParams_.type == BattlePassRewardType::Pet) {
        onHideInitiated();
        hide();
        return;
    }
    giftItemsAnimation_->startFly(kGiftFlyScale, [this] {
        onHideInitiated();
        hide();
    });
}

void BattlePassRewardPopUp::onHideInitiated() {
    if (paid_) {
        return;
    }
    // Set before the signal is raised, so a close caused by a listener or by the following hide()
    // finds the reward already paid. The same flag covers a pop-up closed in mid-flight.
    paid_ = true;
    signalOnGetClick.raise();
}

PopUpRequest<BattlePassEnterEventPopUp> BattlePassEnterEventPopUp::createPopUp(GameScene& parent, Params args) {
    return openPopUp<BattlePassEnterEventPopUp>(parent, "BattlePassEnterEventPopUp").then([args](auto& popUp) {
        popUp.init(args);
    });
}

void BattlePassEnterEventPopUp::init(const Params& args) {
    setTitle(Translation::_("Enter Event"));
    params_ = args;
    continueButton_->signalOnClick.add(this, &BattlePassEnterEventPopUp::onContinue);
    setTime();
}

// Only exactly 1 takes the singular: 1 gives "1 day", while 0 and 3 give "0 days" and "3 days".
// The leading space belongs to the translated text, so translations must keep it.
void BattlePassEnterEventPopUp::setTime() {
    const std::string unit = params_.daysLeft == 1 ? Translation::_(" day") : Translation::_(" days");
    timer_->setText(std::to_string(params_.daysLeft) + unit);
}

void BattlePassEnterEventPopUp::onContinue() {
    signalOnContinue.raise();
}

namespace {

/// The button raises the signal once; the pop-up forgets it after that.
void raiseOnce(PopUp& popUp, GGButton& button, SignalVoid& signal) {
    // The lambda keeps references, so the button and the signal must belong to the pop-up or
    // outlive it. The signal is used again after raise(), so a listener must not destroy the
    // pop-up on the spot.
    button.signalOnClick.add(&popUp, [&popUp, &button, &signal] {
        button.signalOnClick.remove(&popUp);
        signal.raise();
        signal.removeAll();
    });
}

} // namespace

PopUpRequest<BattlePassInfoPopUp> BattlePassInfoPopUp::createPopUp(GameScene& parent) {
    return openPopUp<BattlePassInfoPopUp>(parent, "BattlePassInfoPopUp").then([](auto& popUp) { popUp.init(); });
}

void BattlePassInfoPopUp::init() {
    setTitle(Translation::_("Battle Pass Info"));
    raiseOnce(*this, *okButton_, signalOnOK);
}

PopUpRequest<BattlePassTutorialPopUp> BattlePassTutorialPopUp::createPopUp(GameScene& parent) {
    return openPopUp<BattlePassTutorialPopUp>(parent, "BattlePassTutorialPopUp").then([](auto& popUp) {
        popUp.init();
    });
}

void BattlePassTutorialPopUp::init() {
    setTitle(Translation::_("Battle Pass Tutorial"));
    raiseOnce(*this, *continueButton_, signalOnContinue);
}

PopUpRequest<BattlePassRoyaleTicketPopUp> BattlePassRoyaleTicketPopUp::createPopUp(GameScene& parent, Params args) {
    return openPopUp<BattlePassRoyaleTicketPopUp>(parent, "BattlePassRoyaleTicketPopUp")
        .then([args = std::move(args)](auto& popUp) { popUp.init(args); });
}

void BattlePassRoyaleTicketPopUp::init(const Params& args) {
    setTitle(Translation::_("Royale Ticket"));
    params_ = args;
    // One purchase attempt per pop-up is enough, because buyTicket hides it whatever the payment's
    // result.
    raiseOnce(*this, *buyTicketButton_, signalOnBuy);
    buyTicketButton_->setButtonText(params_.priceString + "$");
}

PopUpRequest<FinalBattlePassPopUp> FinalBattlePassPopUp::createPopUp(GameScene& parent) {
    return openPopUp<FinalBattlePassPopUp>(parent, SCENE_NAME).then([](auto& popUp) { popUp.init(); });
}

void FinalBattlePassPopUp::init() {
    setTitle(Translation::_("Battle Pass"));
    continueButton_->signalOnClick.add(this, [this] { signalOnContinue.raise(); });
}

// The listeners are attached before init starts the timer, so a time-up signal cannot come before
// there is a handler to hide the sticker.
void BattlePassSticker::onStart() {
    battlePassButton_->signalOnClick.add(this, &BattlePassSticker::onBattlePassClick);
    battlePassBackwardTimer_->signalOnTimeUp.add(this, &BattlePassSticker::hide);
    init();
}

// Can be called again to refresh the sticker, since it sets visibility in both directions. An
// active pass past its end keeps the sticker tappable but hides the countdown.
void BattlePassSticker::init() {
    // The season never runs by itself; the sticker waits hidden.
    if (!BattlePassManager::Instance().isActiveBattlePass()) {
        hide();
        return;
    }
    node().setActive(true);
    // Past the season's end there is no time left to count, and an empty plate would say nothing.
    const bool running = TimeUtilsMS::Now() < BattlePassManager::getEnd();
    battlePassBackwardTimer_->node().setActive(running);
    if (running) {
        startTimer();
    }
}

void BattlePassSticker::hide() {
    node().setActive(false);
}

void BattlePassSticker::startTimer() {
    battlePassBackwardTimer_->startTimer(BattlePassManager::getStart() + BattlePassManager::DURATION);
}

void BattlePassSticker::onBattlePassClick() {
    BattlePassRouteMainPopUp::openPopUp({});
}

} // namespace zovav
