/*
 * Registers gallery entries for video rewards, adverts, push permission and cross-promotion, each
 * given as a driver script or as a callback that works on a Driver. The public function adds some
 * itself and leaves the rest to two helpers. Entries whose script or callback picks a profile of
 * its own have the entry's profile set to an empty string.
 */
#include "drive/Driver.h"
#include "drive/Gallery.h"
#include "economy/wallet/videos/RewardedVideoPopUp.h"
#include "services/adverts/RewardedVideoViewer.h"
#include "services/promotion/CrossPromoPopUps.h"
#include "services/push/PushPermissionRoute.h"

namespace zovav {
namespace {

/// Online, with the sibling games promoted and Quenby's first showing behind it.
constexpr const char* kPromoted = R"(server
                                     promote
                                     store-int CrossPromoQuenbyShowed 1
                                     profile regular)";

void addVideoRewards(Gallery& gallery) {
    gallery.add("videos/RewardedVideoPopUp", [](Driver& driver) {
        RewardedVideoPopUp::createPopUp(driver.scene(), {60, true});
    });
    gallery.add("videos/RewardedVideoPopUp-noMore", [](Driver& driver) {
        RewardedVideoPopUp::createPopUp(driver.scene(), {150, false});
    });

    // The pieces are joined by plain concatenation, so a fragment that has more added after it
    // must end in a newline. "adverts\n" + shop gives four commands: adverts, server, profile
    // regular, open.
    const std::string shop = "server\n profile regular\n open wallet/CoinsPacksPopUp\n";
    const std::string levelPopUp = "adverts\n profile regular\n pass-levels 19\n tap playButton\n";
    const std::pair<const char*, std::string> scripts[] = {
        {"coins-video-offer", "adverts\n" + shop},
        {"coins-video-offer-noFill", "adverts-without-fill\n" + shop},
        {"coins-video-offer-wait",
         "adverts\n" + shop + "tap watchVideoBtn\n watch-video\n tap buttonCollect\n expect-screen CoinsPacksPopUp"},
        {"starting-booster-reward", levelPopUp + "skip 30m"},
        {"starting-booster-reward-timer", levelPopUp},
    };
    for (const auto& [name, script] : scripts) {
        gallery.add(fmt::format("videos/{}", name), script).profile = "";
    }
}

void addCustomPromotions(Gallery& gallery) {
    const std::pair<std::string, int> games[] = {
        {"Fenwhistle", 2}, {"Carrowdell", 2}, {"Brindlemark", 3}, {"Quenby", 1}, {"Hobbledeen", 3}};
    // One entry per game and view: Brindlemark's 3 gives View1 to View3, and the five games give
    // 11 entries.
    for (const auto& [game, viewCount] : games) {
        for (int number = 1; number <= viewCount; ++number) {
            const std::string design = game + "CrossPromoPopUp";
            const std::string view = fmt::format("View{}", number);
            // design and view are locals of the loop body, so the callback keeps copies for when
            // the entry is opened.
            gallery.add(fmt::format("promotion/{}-{}", design, view), [design, view](Driver& driver) {
                CustomCrossPromoPopUp::createPopUp(driver.scene(), design, std::make_shared<PromoGame>())
                    .then([view](CustomCrossPromoPopUp& popUp) { popUp.popupViewStateLayout->setState(view); });
            });
        }
    }
}

} // namespace

void addServicesGallery(Gallery& gallery) {
    // add returns a reference to the entry, so its profile can be set in the same statement.
    gallery
        .add("services/StandInAdvert",
             [](Driver& driver) {
                 driver.run("adverts\nprofile regular");
                 RewardedVideoViewer::showVideoRoute(RewardedVideoReferrer::Lives, nullptr);
             })
        .profile = "";
    gallery.add("services/NotificationPopUp",
                [](Driver& driver) { PushPermissionRoute::askInteractive(driver.scene(), nullptr); });

    addVideoRewards(gallery);
    addCustomPromotions(gallery);
    gallery.add("promotion/Hub", kPromoted).profile = "";
    // The hub's script plus one tap. kPromoted has no newline at its end, so the format supplies
    // it.
    gallery.add("promotion/CrossPromoPopUp", fmt::format("{}\ntap promoButton", kPromoted)).profile = "";
    gallery.add("promotion/CrossPromoPopUp-noPictures", [](Driver& driver) {
        // Only the title and description are given; the pop-up gets a shared copy, so this local
        // may end with the callback.
        const PromoGame game{.title = "Fenwhistle", .description = "Puzzles by firefly light"};
        CrossPromoPopUp::createPopUp(driver.scene(), {std::make_shared<PromoGame>(game)});
    });
}

} // namespace zovav
