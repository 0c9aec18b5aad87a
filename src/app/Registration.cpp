/*
 * Calls the registration function of each folder in turn. `Application` does this once at launch,
 * before it connects the folders and starts loading.
 */
#include "app/Registration.h"

#include "economy/store/Store.h"
#include "economy/wallet/Wallet.h"
#include "events/EventsClasses.h"
#include "hub/HubClasses.h"
#include "level/LevelClasses.h"
#include "match3/presentation/BasicAnimation.h"
#include "sandbox/store/StandInStore.h"
#include "services/ServicesClasses.h"
#include "shell/ShellClasses.h"
#include "social/SocialLinks.h"
#include "world/WorldClasses.h"

namespace zovav {

void registerClasses() {
    registerShellClasses();
    registerPresentationClasses();
    registerServicesClasses();
    registerWalletClasses();
    registerStoreClasses();
    registerSocialClasses();
    registerLevelClasses();
    registerWorldClasses();
    registerEventsClasses();
    registerHubClasses();
    // The qualifier is needed: a plain `registerClasses()` would make this function call itself
    // without end.
    StandInStore::registerClasses();
}

} // namespace zovav
