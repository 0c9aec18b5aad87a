/*
 * Builds a registry of pending action kinds and returns it by value, so each caller gets one of
 * its own. Most kinds come from a function beside the feature that owns them; the rest are named
 * here by type.
 */
#include "app/ActionKinds.h"

#include "economy/store/offers/DecorDailyBonusOffer.h"
#include "economy/store/offers/Paywall.h"
#include "economy/wallet/Wallet.h"
#include "events/battlepass/BattlePassManager.h"
#include "events/birdtree/BirdTreeActions.h"
#include "events/campaign/BonusCollectionActions.h"
#include "events/chest/TreasureChestActions.h"
#include "events/growup/GrowUpEventActions.h"
#include "events/holiday/HolidayActions.h"
#include "events/league/MagicBallsActions.h"
#include "events/piggy/PiggyActions.h"
#include "social/friends/RequestsManager.h"
#include "world/tasks/TaskActions.h"
#include "world/tasks/pets/AnimalModificationManager.h"

namespace zovav {

PendingActionRegistry allPendingActionKinds() {
    // It starts with the backend's own. A kind that is missing here is dropped from the save at the next start.
    PendingActionRegistry kinds;
    addWalletActionKinds(kinds);
    // A kind added by type needs its class visible here, hence its header above. A kind that
    // belongs to one of the functions below goes there instead, and this list stays as it is.
    kinds.add<CloseRequestPendingAction>();
    kinds.add<PaywallUnlockAction>();
    kinds.add<DecorDailyBonusOfferAction>();
    addTaskActionKinds(kinds);
    addLeagueActionKinds(kinds);
    addCampaignActionKinds(kinds);
    addPetActionKinds(kinds);
    addBirdTreeActionKinds(kinds);
    addGrowUpEventActionKinds(kinds);
    addTreasureChestActionKinds(kinds);
    addPiggyActionKinds(kinds);
    addHolidayActionKinds(kinds);
    addBattlePassActionKinds(kinds);
    return kinds;
}

} // namespace zovav
