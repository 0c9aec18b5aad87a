// Lives, coins and boosters.

#include "backend/actions/ApiPendingActions.h"
#include "drive/Commands.h"
#include "drive/Driver.h"
#include "economy/wallet/WalletActions.h"
#include "economy/wallet/lives/LifeManager.h"

namespace zovav {
namespace {

using enum Commands::Needs;

// Fills one field of an otherwise default gift, then sends it off as a pending action.
void give(Driver& driver, const Arguments& args) {
    const std::string& kind = args.text(0);
    BonusGift gift;
    if (kind == "coins") {
        gift.coins = args.integer(1);
    } else if (kind == "crystals") {
        gift.crystals = args.integer(1);
    } else if (kind == "unlimited-lives") {
        gift.unlimitedLivesTime = args.duration(1);
    } else {
        // Any other word is read as a booster's number, so `give 3 5` sets an amount of 5 for the
        // booster numbered 3.
        gift.boosters[static_cast<Booster>(args.integer(0))] = args.integer(1);
    }
    // Despite its name, this action carries coins, crystals and boosters too, since each branch
    // above fills the same gift.
    ApiPendingActions::Instance().addAction(UnlimitedLivesGiftAction(gift));
    // Unlimited lives begin with the next tick.
    driver.runSeconds(gift.unlimitedLivesTime > 0 ? 1 : 0);
}

} // namespace

void addWalletCommands(Commands& commands) {
    commands.add("give WHAT AMOUNT", "Adds coins, crystals, unlimited-lives (3h) or the booster of that number", Loaded,
                 give);
    commands.add("use-lives COUNT", "Spends lives, as starting levels does", Loaded,
                 [](Driver&, const Arguments& args) {
                     // Lives go one call at a time, and a count of zero spends none.
                     for (int used = 0; used < args.integer(0); ++used) {
                         LifeManager::Instance().useLife();
                     }
                 });
    commands.add("expect-lives COUNT", "Waits until the player has so many lives; -20 stands for unlimited", Loaded,
                 [](Driver& driver, const Arguments& args) {
                     // The count must be equal, not merely reached: `expect-lives 4` goes on
                     // waiting while there are 5.
                     driver.waitUntil(args.text(0) + " lives",
                                      [&] { return LifeManager::Instance().lifeQuantity() == args.integer(0); });
                 });
}

} // namespace zovav
