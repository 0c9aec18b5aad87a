#include "app/Registration.h"

#include "app/HubWiring.h"
#include "app/ServicesWiring.h"
#include "app/SocialWiring.h"
#include "app/startup/EverySceneLoading.h"
#include "backend/BackendClasses.h"
#include "economy/store/Store.h"
#include "economy/wallet/Wallet.h"
#include "hub/HubClasses.h"
#include "level/LevelClasses.h"
#include "match3/presentation/BasicAnimation.h"
#include "sandbox/store/StandInStore.h"
#include "services/ServicesClasses.h"
#include "shell/ShellClasses.h"
#include "social/SocialLinks.h"

namespace zovav {

void registerFolders() {
    // One line a folder, from the bottom up: the classes that its templates name.
    registerShellClasses();
    registerPresentationClasses();
    registerBackendClasses();
    registerLevelClasses();
    registerSocialClasses();
    registerServicesClasses();
    registerHubClasses();
    registerWalletClasses();
    Store::registerFolder();
    StandInStore::registerClasses();

    connectWalletToAnalytics();
    EverySceneLoading::Instance().connect();
    connectHub();
    connectSocial();
    connectServices();
}

} // namespace zovav
