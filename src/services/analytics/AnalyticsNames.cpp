/*
 * Turns the enum values used in analytics into the text that is sent with events. Each overload
 * hands its value to one shared helper, which uses it as an index into that overload's list of
 * names. The lists must therefore follow the order of the enumerators, and a new enumerator needs
 * its name at the matching place. Nothing is stored, and a value without a name does not fail but
 * comes out as its number.
 */
#include "services/analytics/AnalyticsNames.h"

namespace zovav {

namespace {

template <class Enum>
std::string pick(Enum value, std::initializer_list<const char*> names) {
    // A negative value turns into a huge index, so the single comparison below covers both ends.
    // For AdvertAction, 2 gives "Finish", 9 gives "9" and -1 gives "-1".
    const auto index = static_cast<std::size_t>(value);
    return index < names.size() ? names.begin()[index] : std::to_string(static_cast<int>(value));
}

} // namespace

std::string analyticsName(LoseType value) {
    return pick(value, {"NoMoves", "Quit"});
}

std::string analyticsName(OfferReferrer value) {
    return pick(value, {"SalePopUp"});
}

std::string analyticsName(RateType value) {
    return pick(value, {"Rate_Promt_Opened", "Rate_Clicked", "Native_Rate_Opened"});
}

std::string analyticsName(InviteReferrer value) {
    return pick(value, {"Right_Panel_Messages", "Lives_Popup", "Invite_Friends_Popup", "Wendrick_Friends_PopUp"});
}

std::string analyticsName(InviteType value) {
    return pick(value, {"Invite_Promt_Opened", "Invite_Clicked"});
}

std::string analyticsName(GrowUp value) {
    return pick(value, {"StartEvent", "FirstPrize", "SecondPrice", "FinishEvent"});
}

// logRewardedVideo() builds event names from these, so changing a word here renames an event.
std::string analyticsName(AdvertAction value) {
    return pick(value, {"Start", "Click", "Finish", "Cancel"});
}

std::string analyticsName(RewardedVideoReferrer value) {
    return pick(value, {"Lives", "Task", "AdditionalMoves", "AnimalSkin", "AnimalCloth", "DailyBonus",
                        "StartingBoosters", "MapDecor", "MultipleRewardedVideo", "BuyCoinsFreeVideo", "BuyBoosterVideo",
                        "AdditionalMovesVideoMultiple", "LoseFreeCoins", "RandomStartingBooster"});
}

std::string analyticsName(SocialAnalyticsEvents value) {
    return pick(value, {"VisitFriendWendrick", "SendFriendRequest", "AcceptFriendRequest"});
}

std::string analyticsName(BonusCollectionAnalyticsEvents value) {
    return pick(value, {"StartEvent", "GetGift1", "GetGift2", "GetGift3", "Refill"});
}

std::string analyticsName(MagicBallsAnalyticsEvents value) {
    return pick(value, {"StartEvent", "ClickEventIcon", "OpenCollectMagicBallsPopUp", "InfoButtonClick",
                        "OpenEndEventPopUp", "PlayerPositionInRate", "FinishEvent"});
}

std::string analyticsName(PaymentCurrency value) {
    return pick(value, {"Coins", "Crystals", "HolidayCurrency"});
}

// logStartingBoosterUsage() joins these with commas, so a name must not contain one.
std::string analyticsName(Booster value) {
    return pick(value, {"Bomb", "Stripes", "Start_Moves5", "Start_BombStripe", "Start_Super"});
}

// levelBlock() leaves the assistance out when it is None, so the first name serves mainly to keep
// the others at their index.
std::string analyticsName(LevelAssistanceType value) {
    return pick(value,
                {"None", "Probability1Fruit20", "Probability1Fruit25", "Probability1Fruit28", "Probability2Fruit14",
                 "Probability2Fruit15", "Probability2Fruit16", "HardAssistAddFruit", "HardAssistMixFruitSpawn",
                 "HardAssistMixFruitSpawn05", "HardAssistMixFruitSpawn02", "HardAssistMixFruitSpawn03"});
}

} // namespace zovav
