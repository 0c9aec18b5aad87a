#pragma once

#include "backend/rewards/BonusGift.h"
#include "economy/store/widgets/BackwardTimer.h"
#include "economy/store/widgets/ItemFlyAnimation.h"
#include "economy/store/widgets/SaleItemsView.h"
#include "events/battlepass/BattlePassManager.h"
#include "events/battlepass/BattlePassRewards.h"
#include "shell/popups/PopUp.h"
#include "shell/widgets/Buttons.h"
#include "shell/widgets/StateLayout.h"
#include "stage/widgets/Label.h"
#include "stage/widgets/ProgressBar.h"
#include "stage/widgets/SpriteWidget.h"

#include <string>
#include <vector>

namespace zovav {

/// Whether the royale branch is open. The second name begins with a Cyrillic letter, as the layouts' variants do.
enum class BattlePassActive { Active = 1, Іnactive = 2 };

/// The variant names of the layouts, which `enumName` cannot give for a negative value or a foreign letter.
std::string_view stateName(BattlePassState state);
std::string_view stateName(BattlePassActive active);

/// One branch's cell of a stage: the reward, how many, and whether it can be taken.
class BattlePassMainPopUpOneRowItem : public Component {
public:
    void setStateRowItem(BattlePassState state);
    void setStateRowItem(BattlePassState state, BattlePassActive activeState);
    BattlePassState state() const { return state_; }

    Bound<StateLayout> stateLayout{this, "stateLayout"};
    Bound<StateLayout> activateStateLayout{this, "activateStateLayout"};
    Bound<GGButton> rowItemButton{this, "rowItemButton"};
    Bound<SpriteWidget> rewardImage{this, "rewardImage"};
    Bound<Label> quantity{this, "quantity"};
    Bound<GGButton> rewardButton{this, "rewardButton"};

private:
    BattlePassState state_ = BattlePassState::Available;
};

/// One stage of the season: its number, and the free and royale rewards.
class BattlePassMainPopUpOneRow : public Component {
public:
    void initRow(BattlePassActive activeState, bool isActiveSeparator, int stage);
    void separatorSetActive(bool active);
    static void setQuantityFromGift(BattlePassMainPopUpOneRowItem& oneRowItem, const BonusGift& gift,
                                    const std::string& rewardImage);
    void onRewardButtonClickedPassRoyale();
    void onRewardButtonClickedPassFree();
    /// Counts the reward: every one taken has the next number.
    static struct BattlePassRewardPopUpParams getBattlePassRewardPopUpParams(const BonusGift& bonusGift,
                                                                             const std::string& rewardImage);

    int stage() const { return stage_; }
    BattlePassMainPopUpOneRowItem& passFreeItem() const { return *passFreeItem_; }
    BattlePassMainPopUpOneRowItem& passRoyaleItem() const { return *passRoyaleItem_; }
    std::string pointText() const { return pointCount_->text(); }
    bool hasSeparator() const { return separator_->isActive(); }

private:
    void onRewardButtonClicked(BattlePassMainPopUpOneRowItem& item, const BattlePassReward& reward);

    Bound<Label> pointCount_{this, "pointCount"};
    Bound<Node> separator_{this, "separator"};
    Bound<BattlePassMainPopUpOneRowItem> passRoyaleItem_{this, "passRoyaleItem"};
    Bound<BattlePassMainPopUpOneRowItem> passFreeItem_{this, "passFreeItem"};
    int stage_ = 0;
};

/// The season: a row for each stage, the progress through the current one and the time left.
class BattlePassMainPopUp : public PopUp {
public:
    static PopUpRequest<BattlePassMainPopUp> createPopUp(GameScene& parent);

    void init();
    static BattlePassActive currentBatllePassActive();
    void initRows(const std::vector<BattlePassMainPopUpOneRow*>& rows);
    bool turnOnSeparator(int index) const;
    void progressBarUpdateUI(int needlyPointToNextStepProgressBar);

    const std::vector<BattlePassMainPopUpOneRow*>& rows() const { return rows_; }
    std::string fractionText() const { return progressBarPercentsLabel_->text(); }
    std::string stageText() const { return progressBarQuantity_->text(); }

    Bound<GGButton> progressBarButton{this, "progressBarButton"};
    Bound<GGButton> infoButton{this, "infoButton"};
    Bound<GGButton> goldenTicketButton{this, "goldenTicketButton"};
    Bound<GGButton> passRoyaleTicket{this, "passRoyale"};
    Bound<GGButton> passFreeTicket{this, "passFree"};

private:
    Bound<Node> rowsColumn_{this, "rows"};
    Bound<ProgressBar> progressBar_{this, "progressBar"};
    Bound<Label> progressBarQuantity_{this, "progressBarQuantity"};
    Bound<Label> progressBarPercentsLabel_{this, "progressBarPercentsLabel"};
    Bound<Node> progressBarQuantityBackground_{this, "progressBarQuantityBackground"};
    Bound<StateLayout> goldenTicketStateLayout_{this, "goldenTicketStateLayout"};
    Bound<BackwardTimer> timer_{this, "timer"};
    std::vector<BattlePassMainPopUpOneRow*> rows_;
    int currentStage_ = 0;
    int activePointProgressBar_ = 0;
};

enum class BattlePassRewardType { Gift = 1, Pet = 2 };

struct BattlePassRewardPopUpParams {
    int giftId = 0;
    BonusGift gift;
    std::string petImage; ///< The icon's name among the battle pass icons.
    BattlePassRewardType type = BattlePassRewardType::Gift;
};

/// A taken reward. Its get button or its close pays it, once.
class BattlePassRewardPopUp : public PopUp {
public:
    using Params = BattlePassRewardPopUpParams;

    static PopUpRequest<BattlePassRewardPopUp> create(GameScene& parent, Params popUpParams);

    void init(const Params& popUpParams);
    const Params& params() const { return popupParams_; }

    SignalVoid signalOnGetClick;

private:
    void initReward();
    void onGetClicked();
    void onHideClicked() { onHideInitiated(); }
    void onHideInitiated();

    Bound<SaleItemsView> gitsView_{this, "itemsView"};
    Bound<CandyButton> getButton_{this, "getButton"};
    Bound<Node> giftPlace_{this, "giftPlace"};
    Bound<ItemsViewFlyAnimation> giftItemsAnimation_{this, "flyAnimation"};
    Bound<StateLayout> rewardView_{this, "rewardView"};
    Bound<SpriteWidget> petOrAvatarSprite_{this, "petOrAvatarSprite"};
    Params popupParams_;
    bool isGetClicked_ = false;
    bool paid_ = false;
};

/// The season has begun, and how many days it lasts.
class BattlePassEnterEventPopUp : public PopUp {
public:
    struct Params {
        int daysLeft = 0;
    };

    static PopUpRequest<BattlePassEnterEventPopUp> createPopUp(GameScene& parent, Params args);

    void init(const Params& args);
    void setTime();
    std::string timeText() const { return timer_->text(); }

    SignalVoid signalOnContinue;

private:
    void onContinue();

    Bound<Label> timer_{this, "timer"};
    Bound<CandyButton> continueButton_{this, "continueButton"};
    Params params_;
};

/// What the points and the two branches are.
class BattlePassInfoPopUp : public PopUp {
public:
    static PopUpRequest<BattlePassInfoPopUp> createPopUp(GameScene& parent);
    void init();

    SignalVoid signalOnOK;

private:
    Bound<CandyButton> okButton_{this, "okButton"};
};

/// How a stage's reward is taken.
class BattlePassTutorialPopUp : public PopUp {
public:
    static PopUpRequest<BattlePassTutorialPopUp> createPopUp(GameScene& parent);
    void init();

    SignalVoid signalOnContinue;

private:
    Bound<CandyButton> continueButton_{this, "continueButton"};
};

/// The ticket that opens the royale branch, for real money.
class BattlePassRoyaleTicketPopUp : public PopUp {
public:
    struct Params {
        std::string priceString;
    };

    static PopUpRequest<BattlePassRoyaleTicketPopUp> createPopUp(GameScene& parent, Params args);
    void init(const Params& args);
    std::string buyCaption() const { return buyTicketButton_->buttonText(); }

    SignalVoid signalOnBuy;

private:
    Bound<CandyButton> buyTicketButton_{this, "buyTicketButton"};
    Params params_;
};

/// Both branches collected: the season is over for the player.
class FinalBattlePassPopUp : public PopUp {
public:
    static constexpr const char* SCENE_NAME = "FinalBattlePassPopUp";

    static PopUpRequest<FinalBattlePassPopUp> createPopUp(GameScene& parent);
    void init();

    SignalVoid signalOnContinue;

private:
    Bound<CandyButton> continueButton_{this, "continueButton"};
};

/// The battle pass's sticker on the hub: hidden while the season does not run.
class BattlePassSticker : public Component {
public:
    void init();
    void hide();
    void startTimer();
    static void onBattlePassClick();

protected:
    void onStart() override;

private:
    Bound<GGButton> battlePassButton_{this, "battlePassButton"};
    Bound<BackwardTimer> battlePassBackwardTimer_{this, "battlePassBackwardTimer"};
};

} // namespace zovav
