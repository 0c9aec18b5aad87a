// The stand-in store, the faults that interrupt a purchase, and the experiments.

#include "drive/Commands.h"
#include "drive/Driver.h"
#include "economy/store/experiments/AbTestsManager.h"
#include "framework/network/NetworkRequest.h"
#include "framework/storage/KeyValue.h"
#include "platform/files/Preferences.h"
#include "sandbox/server/DevServer.h"
#include "sandbox/store/StandInStore.h"

#include <thread>

namespace zovav {
namespace {

using enum Commands::Needs;

// Both words are checked before the server is touched, so a misspelt one throws and arms no fault.
void spoilRequest(Driver& driver, const Arguments& args) {
    using Kind = DevServer::Fault::Kind;
    const std::string& how = args.text(1);
    const std::string& when = args.text(2);
    if ((how != "fail" && how != "stall") || (when != "before" && when != "after")) {
        throw ScriptFailure("expected fail or stall, then before or after");
    }
    // After the check above, a word that is not "fail" must be "stall", and one that is not
    // "after" must be "before". `spoil-request PATH stall after` thus arms Kind::Stall with
    // afterHandling set to true.
    driver.server().failNext(args.text(0),
                             {.kind = how == "fail" ? Kind::HttpError : Kind::Stall, .afterHandling = when == "after"});
}

/// A time-out runs in real time, which the frames outpace while the server stalls.
void sitOutStall(Driver& driver, const Arguments&) {
    // This wait has to come first: before the request is sent no request may be active, and the
    // wait for a count of zero would end at once.
    driver.waitUntil("a request to stall", [&driver] { return driver.server().stalledCount() > 0; });
    driver.waitUntil("the request to time out", [] {
        std::this_thread::sleep_for(std::chrono::duration<float>(Driver::kFrame));
        return NetworkRequest::activeCount() == 0;
    });
    driver.server().resume();
}

void killWhenStalled(Driver& driver, const Arguments&) {
    driver.waitUntil("a request to stall", [&driver] { return driver.server().stalledCount() > 0; });
    // A transaction that never ends keeps whatever is still unwritten off the disk, as a crash would.
    KeyValue::raw().beginTransaction();
    // The transaction is open by now, so whatever is written to this storage on the way out falls
    // into it as well.
    driver.quit();
    driver.server().resume();
}

void expectCharges(Driver& driver, const Arguments& args) {
    driver.waitUntil(fmt::format("{} test purchases, {} of them unconfirmed", args.text(0), args.text(1)), [&args] {
        // The list is fetched anew at each check, as purchases go on between the frames.
        const std::vector<StandInStore::Charge> charges = StandInStore::charges();
        // Both numbers must match exactly. `expect-charges 3 1` passes with three charges of which
        // two are confirmed, and goes on waiting while all three are unconfirmed.
        return std::ssize(charges) == args.integer(0) &&
               std::ranges::count(charges, false, &StandInStore::Charge::isConfirmed) == args.integer(1);
    });
}

void storeVariant(Driver&, const Arguments& args) {
    // A test of that name is stopped before it starts again with the variant named in the script.
    AbTestsManager::Instance().stopTest(args.text(0));
    AbTestsManager::Instance().startTest(args.text(0), {args.text(1)});
}

} // namespace

void addStoreCommands(Commands& commands) {
    commands.add("sandbox-store", "Plugs in the stand-in store, from the next launch on", Nothing,
                 [](Driver&, const Arguments&) { StandInStore::plugIn(); });
    commands.add("expect-charges TOTAL UNCONFIRMED", "Waits until the stand-in store has sold so many", Launched,
                 expectCharges);
    commands.add("spoil-request PATH fail|stall before|after",
                 "The server misanswers the next such request, before or after acting on it", Nothing, spoilRequest);
    commands.add("sit-out-stall", "Waits in real time for a stalled request to time out", Launched, sitOutStall);
    commands.add("kill-when-stalled", "Ends the game, saving nothing more, while it waits for a stalled request",
                 Launched, killWhenStalled);
    commands.add("store-variant TEST VARIANT", "Stores an experiment's variant, for the next launch", Loaded,
                 storeVariant);
}

} // namespace zovav
