/*
 * Makes the wallet known to two registries. `registerWalletClasses` gives the shared `Templates`
 * object each component class with its name, and `addWalletActionKinds` gives the caller's
 * registry each pending action type. The two functions are independent of each other and keep no
 * state of their own, but each has to run before its registry is asked for a wallet entry.
 */
#include "economy/wallet/Wallet.h"

#include "economy/wallet/WalletActions.h"
#include "economy/wallet/achievements/Achievement.h"
#include "economy/wallet/achievements/AchievementPopUps.h"
#include "economy/wallet/billboard/MultipleRewardedVideoManager.h"
#include "economy/wallet/billboard/MultipleRewardedVideoPopUp.h"
#include "economy/wallet/billboard/MultipleRewardedVideoRoute.h"
#include "economy/wallet/boosters/BoosterButton.h"
#include "economy/wallet/boosters/BoosterFlyAnimation.h"
#include "economy/wallet/boosters/BuyBoosterPopUp.h"
#include "economy/wallet/boosters/FreeRandomBooster.h"
#include "economy/wallet/coins/CoinsFlyAnimation.h"
#include "economy/wallet/coins/CoinsPacksPopUp.h"
#include "economy/wallet/coins/CoinsPopUpOneRow.h"
#include "economy/wallet/crystals/CrystalsPopUp.h"
#include "economy/wallet/crystals/CrystalsWidgets.h"
#include "economy/wallet/daily/DailyBonusPopUp.h"
#include "economy/wallet/daily/DailyBonusRoute.h"
#include "economy/wallet/decor/DecorDailyBonusManager.h"
#include "economy/wallet/decor/DecorDailyBonusPopUp.h"
#include "economy/wallet/lives/LivesPopUp.h"
#include "economy/wallet/lives/LivesWidgets.h"
#include "economy/wallet/videos/RewardedVideoPopUp.h"
#include "economy/wallet/videos/StartingBoosterReward.h"
#include "economy/wallet/videos/StartingBoosterRewardManager.h"
#include "economy/wallet/videos/TaskRewardedVideoRoute.h"
#include "stage/templates/Templates.h"

namespace zovav {

void registerWalletClasses() {
    Templates& templates = Templates::Instance();
    // The string is the name that a template writes in its `class` attribute. It is not derived
    // from the C++ type, so renaming a class here means either keeping the old string or changing
    // the templates along with it. A new widget needs its own line before a template can name it.
    templates.registerClass<LivesPopUp>("LivesPopUp");
    templates.registerClass<LivesQuantityAutoupdate>("LivesQuantityAutoupdate");
    templates.registerClass<LivesTimerAutoupdate>("LivesTimerAutoupdate");

    templates.registerClass<CoinsPacksPopUp>("CoinsPacksPopUp");
    templates.registerClass<CoinsPopUpOneRow>("CoinsPopUpOneRow");
    // One header can bring several classes, and each needs its own line: registering a pop-up does
    // not register the widgets placed inside it.
    templates.registerClass<CoinsQuantityAutoupdate>("CoinsQuantityAutoupdate");
    templates.registerClass<CoinsFlyAnimation>("CoinsFlyAnimation");
    templates.registerClass<CrystalsPopUp>("CrystalsPopUp");
    templates.registerClass<CrystalsQuantityAutoupdate>("CrystalsQuantityAutoupdate");
    templates.registerClass<CrystalsPriceLabel>("CrystalsPriceLabel");

    templates.registerClass<BuyBoosterPopUp>("BuyBoosterPopUp");
    templates.registerClass<BoosterButton>("BoosterButton");
    templates.registerClass<BoosterButtonAutoupdate>("BoosterButtonAutoupdate");
    templates.registerClass<BoosterFlyAnimation>("BoosterFlyAnimation");
    templates.registerClass<FreeRandomBooster>("FreeRandomBooster");

    templates.registerClass<RewardedVideoComponent>("RewardedVideoComponent");
    templates.registerClass<CoinsRewardedVideoButton>("CoinsRewardedVideoButton");
    templates.registerClass<RewardedVideoPopUp>("RewardedVideoPopUp");
    templates.registerClass<StartingBoosterReward>("StartingBoosterReward");

    templates.registerClass<DailyBonusPopUp>("DailyBonusPopUp");
    templates.registerClass<DailyBonusPrize>("DailyBonusPrize");
    templates.registerClass<DailyBonusButton>("DailyBonusButton");
    templates.registerClass<Wheel>("Wheel");

    templates.registerClass<MultipleRewardedVideoPopUp>("MultipleRewardedVideoPopUp");
    templates.registerClass<OneMultiplePrize>("OneMultiplePrize");

    templates.registerClass<DecorDailyBonusPopUp>("DecorDailyBonusPopUp");
    templates.registerClass<BonusPopUpItem>("BonusPopUpItem");
    templates.registerClass<DecorDailyBonusInfoPopUp>("DecorDailyBonusInfoPopUp");

    templates.registerClass<AchievementPopUp>("AchievementPopUp");
    // `AchievementPopUp` creates these cards while it runs, one for each achievement, through the
    // same `Templates` object and the template "achievement-element".
    templates.registerClass<AchievementUIElement>("AchievementUIElement");
    templates.registerClass<WinAchievementPopUp>("WinAchievementPopUp");
}

void addWalletActionKinds(PendingActionRegistry& kinds) {
    // These first four are the actions of WalletActions.h: two add a gift, the third takes
    // boosters away, and the fourth trades coins for goods. The kinds after them come with the
    // features whose headers are included above.
    kinds.add<UnlimitedLivesGiftAction>();
    kinds.add<FbLoginCoinsAction>();
    kinds.add<UseBoosterAction>();
    kinds.add<BuyInnerProductAction>();
    kinds.add<RewardedVideoAction>();
    kinds.add<StartingBoosterRewardAction>();
    kinds.add<DailyBonusRewardAction>();
    kinds.add<DecorDailyBonusRewardAction>();
    kinds.add<MultipleRewardedVideoAction>();
    kinds.add<MultipleRewardedVideoResetAction>();
    // `add` receives the type and no values. The actions declared in WalletActions.h and
    // Achievement.h can all be built without arguments, and a new kind should keep to that.
    kinds.add<AchievementScoreUpAction>();
}

} // namespace zovav
