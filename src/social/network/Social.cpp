/*
 * Holds one shared set of the four network services, which the `Instance` methods hand out. The
 * set starts with those of the base `Social`, so there is something to call before `init` has run.
 */
#include "social/network/Social.h"

#include "framework/core/Singleton.h"

namespace zovav {
namespace {

struct InstalledServices : Singleton<InstalledServices> {
    InstalledServices() { install(Social()); }

    void install(const Social& factory) {
        // Each assignment destroys the service it replaces, so references from `Instance` must not
        // be kept across `init`.
        authenticate = factory.getAuthenticate();
        friends = factory.getFriends();
        requests = factory.getRequests();
        share = factory.getShare();
    }

    std::unique_ptr<SocialAuthenticate> authenticate;
    std::unique_ptr<SocialFriends> friends;
    std::unique_ptr<SocialRequests> requests;
    std::unique_ptr<SocialShare> share;
};

} // namespace

void Social::init(const Social& factory) {
    InstalledServices::Instance().install(factory);
}

SocialAuthenticate& SocialAuthenticate::Instance() {
    return *InstalledServices::Instance().authenticate;
}

SocialFriends& SocialFriends::Instance() {
    return *InstalledServices::Instance().friends;
}

SocialRequests& SocialRequests::Instance() {
    return *InstalledServices::Instance().requests;
}

SocialShare& SocialShare::Instance() {
    return *InstalledServices::Instance().share;
}

} // namespace zovav
