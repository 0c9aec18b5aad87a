/*
 * Gives analytics one enum for each kind of choice it reports, and a single template that turns a
 * value of such an enum into the text to send. Because the enums are scoped, a word such as
 * StartEvent can stand in several of them without a clash, and a value of one cannot be passed
 * where another is expected. Renaming an enumerator changes the data that goes out.
 */
#pragma once

// The vocabulary of analytics. Enumerator names are sent exactly as they are spelt here, misspellings included.

#include "framework/util/EnumName.h"
#include "match3/engine/Booster.h"
#include "match3/engine/level/LevelAssistanceType.h"

#include <string>

namespace zovav {

enum class LoseType { NoMoves, Quit };
enum class OfferState { Conversion, ShowOffer };
enum class OfferReferrer { SalePopUp };
enum class RateType { Rate_Promt_Opened, Rate_Clicked, Native_Rate_Opened };
enum class InviteReferrer { Right_Panel_Messages, Lives_Popup, Invite_Friends_Popup, Wendrick_Friends_PopUp };
enum class InviteType { Invite_Promt_Opened, Invite_Clicked };
enum class GrowUp { StartEvent, FirstPrize, SecondPrice, FinishEvent };
enum class AdvertAction { Start, Click, Finish, Cancel };
enum class RewardedVideoReferrer {
    Lives,
    Task,
    AdditionalMoves,
    AnimalSkin,
    AnimalCloth,
    DailyBonus,
    StartingBoosters,
    MapDecor,
    MultipleRewardedVideo,
    BuyCoinsFreeVideo,
    BuyBoosterVideo,
    AdditionalMovesVideoMultiple,
    LoseFreeCoins,
    RandomStartingBooster
};
enum class SocialAnalyticsEvents { VisitFriendWendrick, SendFriendRequest, AcceptFriendRequest };
enum class BonusCollectionAnalyticsEvents { StartEvent, GetGift1, GetGift2, GetGift3, Refill };
enum class MagicBallsAnalyticsEvents {
    StartEvent,
    ClickEventIcon,
    OpenCollectMagicBallsPopUp,
    InfoButtonClick,
    OpenEndEventPopUp,
    PlayerPositionInRate,
    FinishEvent
};
enum class PaymentCurrency { Coins, Crystals, HolidayCurrency };

/// The text that is sent for a value.
template <class Enum>
std::string analyticsName(Enum value) {
    // RateType::Rate_Promt_Opened becomes "Rate_Promt_Opened"; its numeric value plays no part in
    // the text.
    return std::string(enumName(value));
}

} // namespace zovav
