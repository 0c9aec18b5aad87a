#include "backend/actions/PendingAction.h"

#include <algorithm>
#include <array>

#include "backend/actions/PlayerActions.h"
#include "framework/util/TimeUtilsMS.h"

namespace zovav {
namespace {

constexpr std::array kRepeatedTypes{
    PendingActionType::LevelPassed,
    PendingActionType::ApproveTask,
    PendingActionType::UnlimitedLivesGift,
    PendingActionType::ChangeNickname,
    PendingActionType::FinishDay,
    PendingActionType::PrizeForTask,
    PendingActionType::ChangeAvatar,
    PendingActionType::SocialCloseRequest,
    PendingActionType::BuyNewDecor,
    PendingActionType::BonusCollectionLevelWin,
    PendingActionType::BonusCollectionLevelLose,
    PendingActionType::BonusCollectionOpenGift,
    PendingActionType::BonusCollectionLivesRefill,
    PendingActionType::MetaGameBuyAnimalsModification,
    PendingActionType::MetaGameApproveAnimalModification,
    PendingActionType::BuyHolidayEventDecor,
    PendingActionType::ApproveHolidayTask,
    // A league's balls and its prize are the player's once only: a batch lost in flight must not take them along.
    PendingActionType::MagicBallsAddBalls,
    PendingActionType::MagicBallsFinishEvent,
    // So are the grow-up event's and the chest's starts and gifts: a gift lost in flight would be paid again by an
    // offline start, and one kept without its start would be paid on the run before.
    PendingActionType::GrowUpEventStart,
    PendingActionType::GrowUpEventGift,
    PendingActionType::TreasureChestEventStart,
    PendingActionType::TreasureChestEventGift,
    // A statue's gift lost in flight would be due again on the offline copy, and its claim paid twice once the
    // server had taken it.
    PendingActionType::DecorDailyBonusReward,
};

} // namespace

PendingAction::PendingAction(PendingActionType type) : type(type), actionTime(TimeUtilsMS::Now()) {}

bool PendingAction::shouldBeRepeated() const {
    return std::ranges::count(kRepeatedTypes, type) > 0;
}

JSONObject PendingAction::toJSON() const {
    return JSONObject().set("type", static_cast<int>(type)).set("data", getActionParams()).set("time", actionTime);
}

JSONObject PendingAction::getActionParams() const {
    JsonFields writer;
    // A writer only reads the fields.
    const_cast<PendingAction*>(this)->describe(writer);
    return writer.object();
}

void PendingAction::readActionParams(const JSONObject& data) {
    JsonFields reader(data);
    describe(reader);
}

PendingActionRegistry::PendingActionRegistry() {
    add<LevelPassedAction>();
    add<UseCoinsAction>();
    add<ChangeNicknameAction>();
    add<ChangeAvatarAction>();
}

PendingActionPtr PendingActionRegistry::readPendingAction(const JSONType& record) const {
    const auto json = record.toObject();
    const auto data = json ? json->getObject("data") : std::nullopt;
    if (!data || !json->hasKey("type")) {
        throw JSONError("An action needs a \"type\" and a \"data\" object");
    }
    const auto creator = creators_.find(static_cast<PendingActionType>(json->getInt("type")));
    if (creator == creators_.end()) {
        return nullptr;
    }
    std::unique_ptr<PendingAction> action = creator->second();
    action->actionTime = TimeUtilsMS::clampTime(json->getLong("time"));
    action->readActionParams(*data);
    return action;
}

} // namespace zovav
