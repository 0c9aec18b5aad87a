#pragma once

#include "backend/actions/PendingAction.h"
#include "backend/records/JsonRecord.h"
#include "events/EventActions.h"
#include "framework/core/Routine.h"
#include "framework/core/Singleton.h"

#include <cstdint>
#include <vector>

namespace zovav {

/// Which stages' rewards are taken, per branch: 0 not yet, 1 taken.
struct BattlePassStateContainer : JsonRecord<BattlePassStateContainer> {
    std::vector<int> battlePassButtonStatePassRoyale;
    std::vector<int> battlePassButtonStatePassFree;

    void describe(JsonFields& json);
};

/// A stage button's look.
enum class BattlePassState { Available = -1, ReadyToTake = 0, Taken = 1 };

/// The battle pass: a season of 44 stages climbed with points, each with a free and a royale reward. Its state lives
/// on the device, beside any player account. It ships switched off, and nothing adds points.
class BattlePassManager : public Singleton<BattlePassManager> {
public:
    // Kept without the game's key prefix.
    static constexpr const char* CURRENT_STAGE = "currentStage";
    static constexpr const char* ACTIVE_POINT_PROGRESSBAR = "activePointProgressBar";
    static constexpr const char* BATTLE_PASS_GIFT_COUNT = "battlePassGiftCount";
    // Kept with it.
    static constexpr const char* BATTLE_PASS_ENTER_EVENT_WAS_SHOWN = "battlePassEnterEventWasShown";
    static constexpr const char* IS_FINAL_BATTLE_PASS_SHOWED_STORAGE = "isFinalBattlePassShowed";
    static constexpr const char* BATTLE_PASS_STORAGE_CONTAINER = "battlePassButtonState";
    static constexpr int64_t DURATION = 20LL * 24 * 60 * 60 * 1000;

    void init();

    bool isActiveBattlePass() const { return switchOverride_.value_or(false); }
    bool isRoyaleActive() const { return switchOverride_.value_or(false); }
    /// Screens that are shown without the season running, in tests and the gallery, turn both answers on here; the
    /// game never does. Empty gives them back.
    void overrideSwitchForTesting(std::optional<bool> on) { switchOverride_ = on; }

    static bool isFreeBranchCollected() { return true; }
    static bool isPremiumBranchCollected() { return true; }
    static int getBattlePassDaysLeft() { return 30; }
    static int64_t getStart();
    static int64_t getDuration() { return DURATION; }
    static int64_t getEnd() { return getStart() + DURATION; }

    int getCurrentStage() const { return currentStage_; }
    int getActivePointProgressBar() const { return activePointProgressBar_; }
    int getNeedlyPointToNextStepProgressBar() const { return needlyPointToNextStepProgressBar_; }
    bool isBattlepassDone() const;

    void setActivePointProgressBar(int point) { updateActivePointProgressBar(point); }
    /// Passes as many stages as the points pay for, up to the last; points on the last stage are not kept.
    void updateActivePointProgressBar(int value);
    void updateNeedlyPointToNextStepProgressBar();
    static void saveProgressBarElements(int currentStage, int activePointProgressBar);

    int getBattlePassButtonStatePassFree(int id) const;
    static int getBattlePassButtonStatePassRoyale(int /*id*/) { return static_cast<int>(BattlePassState::Available); }
    static int getBattlePassStateById(int state);
    void onRewardButtonClicked(int index, int value, bool isRoyale);

    /// The next reward's number, stored at once.
    int getGiftCount();
    void saveGiftCount() const;

    static bool isEnterPopUpAlreadyShown();
    static void setEnterPopUpShownState(bool isShown);
    bool isFinalBattlePassShowed() const { return isFinalBattlePassShowed_; }
    void setFinalBattlePassPopUpStatus(bool isShowed);

    void saveToStorage() const;
    static void clearStorage();
    void readFromStorage();
    void setBattlePassContainer();

    /// Carries no start: the action is made and dropped.
    bool startBattlePass();

    const BattlePassStateContainer& stateContainer() const { return battlePassStateContainer_; }

private:
    Routine readStorageData();

    int currentStage_ = 0;
    int activePointProgressBar_ = 0;
    int needlyPointToNextStepProgressBar_ = 0;
    int giftCount_ = 0;
    bool isFinalBattlePassShowed_ = false;
    BattlePassStateContainer battlePassStateContainer_;
    std::optional<bool> switchOverride_;
};

/// Whether the player owns the ticket that opens the royale branch; the backend sets it with the purchase.
class BattlePassRoyaleTicketManager : public Singleton<BattlePassRoyaleTicketManager> {
public:
    static bool isRoyaleTicketBought();
    static void startBattlePassMain() {}
};

/// A taken reward of either branch.
class BatllePassGiftAction : public EventGiftAction {
public:
    static constexpr int EVENT_ID = 66;

    BatllePassGiftAction(int giftId = 0, BonusGift gift = {})
        : EventGiftAction(PendingActionType::BattlePassGift, EVENT_ID, giftId, std::move(gift)) {}
};

/// A season's start, for the backend's records; it changes nothing on the device.
class BattlePassEventStartAction : public PendingAction {
public:
    explicit BattlePassEventStartAction(int eventId = 0)
        : PendingAction(PendingActionType::BattlePassEventStart), eventId(eventId) {}

    void updatePlayer(Player& /*player*/) const override {}

    int eventId;

private:
    void describe(JsonFields& json) override;
};

void addBattlePassActionKinds(PendingActionRegistry& kinds);

} // namespace zovav
