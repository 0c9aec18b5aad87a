/*
 * Gathers the features' paths and handlers in one value; the dispatcher tries paths and runs
 * handlers in the order they were added, so the order of these calls counts.
 */
#include "sandbox/server/ServerPaths.h"

#include "sandbox/server/Accounts.h"
#include "sandbox/server/DailyBonus.h"
#include "sandbox/server/EventSchedule.h"
#include "sandbox/server/LeaguePaths.h"
#include "sandbox/server/PaymentPaths.h"
#include "sandbox/server/ServicePaths.h"
#include "sandbox/server/SocialPaths.h"

namespace zovav {

ServerPaths ServerPaths::standard() {
    ServerPaths all;
    addAccountPaths(all);
    addSocialPaths(all);
    addPaymentPaths(all);
    addDailyBonus(all);
    addServicePaths(all);
    addEventSchedule(all);
    addLeaguePaths(all);
    return all;
}

} // namespace zovav
