// Adverts, pushes and promotion.

#include "backend/client/Api.h"
#include "drive/Commands.h"
#include "drive/Driver.h"
#include "sandbox/server/DevServer.h"
#include "sandbox/server/ServicePaths.h"
#include "sandbox/services/StandInAdverts.h"
#include "sandbox/services/StandInPushToken.h"

namespace zovav {
namespace {

using enum Commands::Needs;

// Goes through the script's own "expect" command, so the advert is awaited just as if the script
// had asked for it. Only then does the time start to count.
void watchVideo(Driver& driver, const Arguments&) {
    driver.run("expect StandInAdvert");
    // The extra 0.2 seconds carry the game past the advert's end instead of stopping right on it.
    driver.runSeconds(StandInAdverts::kSeconds + 0.2f);
}

// Serves both push commands; `planned` says whether a plan of that kind should exist or not. An
// absent plan satisfies the second case at the first look, even if there never was one, so a
// script that tests a cancellation should run expect-push before expect-no-push.
void expectPush(Driver& driver, const std::string& kind, bool planned) {
    const std::string playerId = Api::Instance().currentPlayer().playerId;
    driver.waitUntil(fmt::format("the push \"{}\" to be {}", kind, planned ? "planned" : "cancelled"), [&] {
        bool found = false;
        // The plan is looked up in the store on each try, and the answer leaves the inner lambda
        // through `found`.
        driver.server().withStore([&](ServerStore& store) { found = plannedPush(store, playerId, kind).has_value(); });
        return found == planned;
    });
}

} // namespace

void addServiceCommands(Commands& commands) {
    commands.add("adverts", "Plugs the stand-in advert in, for the next launch", Nothing,
                 [](Driver&, const Arguments&) { StandInAdverts::attach(); });
    // Goes through the same attach as "adverts", with false as the only difference.
    commands.add("adverts-without-fill", "The same, but it never has an advert to show", Nothing,
                 [](Driver&, const Arguments&) { StandInAdverts::attach(false); });
    commands.add("watch-video", "Waits for the stand-in advert and sits through it; 'tap closeAdvert' leaves early",
                 Loaded, watchVideo);
    commands.add("push-token", "Gives the device a push token, from the next launch on", Nothing,
                 [](Driver&, const Arguments&) { StandInPushToken::attach(); });
    commands.add("expect-push KIND", "Waits until the development server holds a plan of that kind", Loaded,
                 [](Driver& driver, const Arguments& args) { expectPush(driver, args.text(0), true); });
    commands.add("expect-no-push KIND", "Waits until it holds none", Loaded,
                 [](Driver& driver, const Arguments& args) { expectPush(driver, args.text(0), false); });
    commands.add("promote", "Has the development server promote the sibling games, from the next launch on", Nothing,
                 [](Driver& driver, const Arguments&) {
                     // The promotion is made from the same server that then publishes it.
                     publishPromotion(driver.server(), siblingGamesPromotion(driver.server()));
                 });
}

} // namespace zovav
