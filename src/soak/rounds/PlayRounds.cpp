// The random player against a failing server, mutated replies and mutated parcels, and on the story's map.

#include "backend/client/Api.h"
#include "framework/core/EachSecond.h"
#include "framework/native/OmbrelNative.h"
#include "framework/native/SdkCallbacks.h"
#include "platform/ports/NativeTransport.h"
#include "platform/ports/Ports.h"
#include "sandbox/server/DevServer.h"
#include "sandbox/store/StandInStore.h"
#include "soak/Mutator.h"
#include "soak/RandomPlayer.h"
#include "soak/Saboteurs.h"
#include "tracking/providers/AnalyticsPlugin.h"

namespace zovav {
namespace {

/// A plug-in that answers each request first with a mutated parcel, and a moment later with a sound one.
class GarblingPlugin : public NativeReceiver {
public:
    explicit GarblingPlugin(Round& round) : round_(round) {}

    void callVoid(std::string_view, const std::string& argument) override {
        const JSONObject request = SdkParcel::readFromString(argument).arguments.value_or(JSONObject());
        for (const char* slot : {"videoClick", "callback"}) {
            if (request.hasKey(slot)) {
                answer(request.getInt(slot));
            }
        }
    }

    bool callBool(std::string_view) override {
        if (round_.random.chance(0.02f)) {
            throw std::runtime_error("the plug-in is out of order");
        }
        return round_.random.chance(0.9f);
    }

private:
    void answer(int callback) {
        const SdkParcel sound{"answer", JSONObject().set("success", true).set("token", "soak"),
                              JSONObject().set("callback", callback)};
        const std::string text = sound.packToString();
        round_.count("mutated parcels");
        SdkCallbacks::onParcelCallback(Mutator::mutateText(JSONObject(text), round_.random));
        EachSecond::waitSecondsInObject(&OmbrelNative::Instance(), 1, [text] { SdkCallbacks::onParcelCallback(text); });
    }

    Round& round_;
};

/// Parcels that nobody has asked for, some of them with the number of a callback that is waiting.
void sendStrayParcels(Round& round) {
    const JSONObject parcel = JSONObject()
                                  .set("arguments", JSONObject().set("success", true))
                                  .set("data", JSONObject().set("callback", round.random.range(0, 30)));
    SdkCallbacks::onParcelCallback(Mutator::mutateText(parcel, round.random));
    const JSONObject message = JSONObject().set("callbackId", "cb1").set("payload", "soak");
    OmbrelNative::Instance().messageFireCallback(Mutator::mutateText(message, round.random));
    round.tally["mutated parcels"] += 2;
}

void finish(Round& round, Driver& driver) {
    round.tally["purchases"] += std::ssize(StandInStore::charges());
    driver.finish();
}

} // namespace

void runPlayRound(Round& round) {
    Driver driver(round.drawDriverOptions(), round.camera);
    round.preparePlayer(driver);
    RandomPlayer player(round, driver);
    if (round.isOnline) {
        // The game says so when a reply does not tell what became of its batch, and when a league ends without
        // the table that a failed request would have brought: its prize is then the last place's.
        driver.allowError("backend has not returned PA result");
        driver.allowError("Unknown magic balls event place 0");
        driver.server().setSaboteur(failAtRandom(round.seed, round.random.range(0.0f, 0.4f)));
    }
    for (int stretch = 0; stretch < round.steps(6); ++stretch) {
        player.play(round.random.range(30, 130));
        player.returnToHub();
    }
    finish(round, driver);
}

/// A veteran, so that there are stars for the tasks.
void runMapRound(Round& round) {
    round.isVeteran = true;
    Driver driver(round.drawDriverOptions(), round.camera);
    round.preparePlayer(driver);
    // Every way of paying for a decoration is open.
    driver.run("sandbox-store\nadverts");
    // Before the server fails: a stalled log-in would hold the loading for ever.
    driver.run("wait-loaded");
    const Player before = Api::Instance().currentPlayer();
    if (round.isOnline) {
        driver.allowError("backend has not returned PA result");
        driver.server().setSaboteur(failAtRandom(round.seed, round.random.range(0.0f, 0.2f)));
    }
    RandomPlayer player(round, driver);
    for (int stretch = 0; stretch < round.steps(5); ++stretch) {
        player.playStory(round.random.range(60, 200));
        player.returnToHub();
    }
    const Player& after = Api::Instance().currentPlayer();
    round.tally["tasks approved"] += std::ssize(after.completedTasks) - std::ssize(before.completedTasks);
    round.tally["days ended"] += after.finishedDay - before.finishedDay;
    finish(round, driver);
}

void runRepliesRound(Round& round) {
    round.isOnline = true;
    Driver driver(round.drawDriverOptions(), round.camera);
    round.preparePlayer(driver);
    driver.allowError("");
    const auto mutated = std::make_shared<std::atomic<int>>();
    driver.server().setSaboteur(mutateReplies(round.seed, mutated));
    RandomPlayer player(round, driver);
    for (int stretch = 0; stretch < round.steps(5); ++stretch) {
        // The reply to the log-in is by far the richest.
        driver.run("restart");
        player.play(45);
        player.returnToHub();
    }
    round.tally["mutated replies"] += *mutated;
    finish(round, driver);
}

void runParcelsRound(Round& round) {
    Driver driver(round.drawDriverOptions(), round.camera);
    round.preparePlayer(driver);
    driver.allowError("");
    const auto plugin = std::make_shared<GarblingPlugin>(round);
    ports().native->attach(NativeTransport::kAdverts, plugin);
    for (const AnalyticsPlugin& analytics : {kDevToDevPlugin, kFirebasePlugin, kAppMetricaPlugin, kKochavaPlugin}) {
        ports().native->attach(analytics.className, plugin);
    }
    RandomPlayer player(round, driver);
    for (int stretch = 0; stretch < round.steps(60); ++stretch) {
        player.play(4);
        sendStrayParcels(round);
    }
    player.returnToHub();
    finish(round, driver);
}

} // namespace zovav
