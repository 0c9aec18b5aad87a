/*
 * Checks that actions reach a development server once and in order, whatever happens to the
 * request, the disk or the game on the way. Actions wait in the queue, leave as a batch under "pa"
 * in a login or update request, and are settled only when the server confirms them; a failed batch
 * returns to the queue. Tests make the server fail, stall or edit its next reply, then compare the
 * player shown, the player on the server and what is still pending. Starting the game again
 * without a pause stands for a kill.
 */
#include <chrono>
#include <filesystem>
#include <optional>

#include "backend/BackendFixture.h"
#include "backend/actions/PlayerActions.h"
#include "backend/facades/ApiLevel.h"
#include "backend/progress/PlayerProgress.h"
#include "framework/core/EachSecond.h"
#include "framework/storage/KeyValue.h"
#include "platform/Settings.h"
#include "platform/files/DiskObstruction.h"

namespace zovav {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Kind = DevServer::Fault::Kind;

constexpr const char* kUpdate = "/play/update_me/";

/// The levels won by the request's batch, by number; 0 stands for an action of another kind.
std::vector<int> levelsIn(const DevServer::Request& request) {
    // A request without "pa" counts as one with an empty batch. Stored levels count from 0, so 1
    // is added to give the number that players see.
    std::vector<int> levels;
    for (const JSONType& record : request.body.getArray("pa").value_or(JSONArray())) {
        const JSONObject action = record.toObject().value();
        levels.push_back(action.getInt("type") == 1 ? action.getObject("data")->getInt("level") + 1 : 0);
    }
    return levels;
}

class SyncTest : public BackendFixture {
protected:
    /// Online with 1000 coins and an empty queue.
    void startSettled() {
        // Logging in is not enough: the sync adds the first request to the update address, which
        // is why later tests begin counting from 1.
        startOnline();
        ASSERT_TRUE(sync());
    }

    void waitForStall() {
        ASSERT_TRUE(runUntil([this] { return server().stalledCount() == 1; }));
    }

    std::vector<int> lastBatch(const char* path = kUpdate) { return levelsIn(server().received(path).back()); }
    Player onServer() { return server().player("p1"); }

    /// The main thread's part of a frame, without the waits for workers and the network around it.
    void runFrame(float deltaTime) override {
        // Times only the wrapped call and keeps the largest value since the field was last reset.
        // A test that judges it must reset it first, or frames from the start-up count too.
        const auto start = std::chrono::steady_clock::now();
        BackendFixture::runFrame(deltaTime);
        longestFrame = std::max(longestFrame, std::chrono::steady_clock::now() - start);
    }

    std::chrono::steady_clock::duration longestFrame{};
};

TEST_F(SyncTest, LevelsWonOfflineArriveOnceAndInOrderAtTheFirstLogIn) {
    for (int level = 1; level <= 3; ++level) {
        startOffline();
        ApiLevel::setLevelScore(level, 10 * level);
    }
    startOnline();
    EXPECT_THAT(lastBatch("/auth/"), ElementsAre(1, 2, 3));
    EXPECT_EQ(player().playerId, "p1");

    startOnline();
    EXPECT_THAT(lastBatch("/auth/"), IsEmpty());
    startOffline();
    EXPECT_THAT(player().level, ElementsAre(10, 20, 30));
    // The three levels bring 10 + 20 + 30 = 60 coins. Had the batch counted twice, the total would
    // end in 120.
    EXPECT_EQ(player().coins, 5060);
    EXPECT_EQ(onServer().coins, 5060);
}

TEST_F(SyncTest, ActionsLeaveTogetherFifteenSecondsAfterTheFirstOrOnPause) {
    startSettled();
    // The idle time before the first action shows that the 15 seconds run from that action and not
    // from the last request. The level won at 10 s does not extend them: nothing has left at 14.9
    // s, and both have gone by 16.9 s.
    runSeconds(16);
    ApiLevel::setLevelScore(1, 10);
    runSeconds(10);
    ApiLevel::setLevelScore(2, 10);
    runSeconds(4.9f);
    EXPECT_EQ(server().received(kUpdate).size(), 1u);
    runSeconds(2);
    EXPECT_THAT(lastBatch(), ElementsAre(1, 2));

    ApiLevel::setLevelScore(3, 10);
    EachSecond::Instance().pause();
    EachSecond::Instance().resume();
    runSeconds(20);
    // The settling request, the timed one and the one sent on pause make 3; a further 20 seconds
    // add none.
    EXPECT_EQ(server().received(kUpdate).size(), 3u);
    EXPECT_THAT(lastBatch(), ElementsAre(3));
}

TEST_F(SyncTest, ABatchThatDoesNotGetThroughGoesAgainAheadOfNewerActions) {
    startSettled();
    settings().set("network.timeoutLimit", "1");
    // With true as the second value the server applies the batch although the game gets no usable
    // answer. Sending it again must then not count it a second time.
    const Fault faults[] = {{Kind::Refuse},
                            {Kind::HttpError},
                            {Kind::HttpError, true},
                            {Kind::Stall, true},
                            {Kind::Nonsense, true, "<html>"}};
    int coins = 1000;
    for (const Fault& fault : faults) {
        const int level = playerNextLevel();
        ApiLevel::setLevelScore(level, 50);
        queue().addAction(UseCoinsAction(7));
        server().failNext(kUpdate, fault);
        queue().flush();
        ApiLevel::setLevelScore(level + 1, 50);
        // The level and the spending have returned from the failed request and joined the level
        // won meanwhile.
        ASSERT_TRUE(runUntil([] { return queue().getPendingActions().size() == 3; }));

        ASSERT_TRUE(sync());
        // Two levels at 50 less the 7 spent make 93 a round, so the five rounds end at 1465.
        coins += 93;
        EXPECT_THAT(lastBatch(), ElementsAre(level, 0, level + 1));
        EXPECT_EQ(onServer().coins, coins);
        EXPECT_EQ(player().coins, coins);
    }
    EXPECT_EQ(takeErrors("has not returned PA result at url: /play/update_me/ status::DataReceivedWrontData"), 1);
}

TEST_F(SyncTest, OnlyOneRequestCarriesABatch) {
    startSettled();
    ApiLevel::setLevelScore(1, 10);
    server().failNext(kUpdate, {Kind::Stall, true});
    queue().flush();
    waitForStall();

    ApiLevel::setLevelScore(2, 10);
    // The reply confirms a batch although this request carried none. That must not settle level 1,
    // which belongs to the stalled request, nor level 2, which is still waiting.
    server().editNextReply(kUpdate, [](JSONObject& reply) { reply.set("pa", true); });
    ASSERT_TRUE(sync());
    EXPECT_THAT(lastBatch(), IsEmpty());
    EXPECT_THAT(player().level, ElementsAre(10, 10));

    server().resume();
    // Both levels are pending again: the first came back with its failed request, and the second
    // had not been sent.
    EXPECT_TRUE(runUntil([] { return queue().getPendingActions().size() == 2; }));
}

TEST_F(SyncTest, ARecordThatOvertakesABatchInFlightStillShowsIt) {
    startSettled();
    ApiLevel::setLevelScore(1, 10);
    queue().addAction(UseCoinsAction(7));
    server().failNext(kUpdate, {Kind::Stall});
    queue().flush();
    waitForStall();

    queue().addAction(UseCoinsAction(5));
    ASSERT_TRUE(sync());
    EXPECT_EQ(onServer().coins, 1000);
    EXPECT_THAT(player().level, ElementsAre(10));
    // The record that arrives still says 1000. The player shown has the batch in flight and the
    // waiting action applied on top: 1000 + 10 - 7 - 5 = 998.
    EXPECT_EQ(player().coins, 998);

    server().resume();
    ASSERT_TRUE(runUntil([] { return queue().getPendingActions().size() == 3; }));
    EXPECT_EQ(player().coins, 998);
    ASSERT_TRUE(sync());
    EXPECT_EQ(onServer().coins, 998);
    EXPECT_EQ(player().coins, 998);
}

TEST_F(SyncTest, AKillAtAnyPointOfASyncNeitherLosesNorDoublesAWonLevel) {
    startSettled();
    // Wins the next level, lets the given function run up to the kill, and starts again offline
    // and then online. Each call adds one level of 50, so at level 3 the total must be 1150; a
    // lost or doubled level would shift it by 50.
    const auto survivesKill = [this](const std::function<void()>& playUntilKilled) {
        const int level = playerNextLevel();
        ApiLevel::setLevelScore(level, 50);
        playUntilKilled();
        const int coins = 1000 + 50 * level;

        startOffline();
        // Lets go of a request that the killed game may have left hanging, before the next game
        // connects.
        server().resume();
        EXPECT_EQ(player().getLastLevel(), level);
        EXPECT_EQ(player().coins, coins);
        startOnline();
        EXPECT_EQ(player().coins, coins);
        EXPECT_EQ(onServer().coins, coins);
        EXPECT_THAT(queue().getPendingActions(), IsEmpty());
    };

    survivesKill([] {});
    // The kill comes while the server holds the request, first without having applied the batch
    // and then after applying it.
    for (const bool applied : {false, true}) {
        survivesKill([&] {
            server().failNext(kUpdate, {Kind::Stall, applied});
            queue().flush();
            waitForStall();
        });
    }
    bool answered = false;
    // Kills the game after 0 frames of the sync, then 1, then 2 and so on, until the answer
    // arrives before the kill. This covers each frame boundary without knowing how many there are.
    for (int frames = 0; !answered; ++frames) {
        SCOPED_TRACE(frames);
        survivesKill([&] {
            queue().updatePlayerFromBackend(8, successOnly([&](bool) { answered = true; }));
            runFrames(frames);
        });
    }
}

TEST_F(SyncTest, ASaveTakenTheMomentABatchIsConfirmedHoldsItOnce) {
    startSettled();
    ApiLevel::setLevelScore(1, 50);
    queue().addAction(UseCoinsAction(7));
    const auto snapshot = tempDir() / "snapshot";
    // Copies the save from inside the announcement, when a batch both applied to the record and
    // still in the queue would show as counted twice. The copy refuses files that already exist,
    // so the signal must come only once here.
    Api::Instance().signalPlayerUpdated.add(nullptr, [&] {
        EXPECT_TRUE(KeyValue::flush());
        std::filesystem::copy(environment().dataDir, snapshot);
    });
    ASSERT_TRUE(sync());

    restart();
    environment().dataDir = snapshot;
    startOffline();
    // 1000 + 50 - 7 = 1043, with nothing left to apply.
    EXPECT_EQ(player().coins, 1043);
    EXPECT_THAT(queue().getPendingActions(), IsEmpty());
}

TEST_F(SyncTest, ABatchWaitsForItsSaveWhileTheMainThreadHoldsATransaction) {
    startSettled();
    ApiLevel::setLevelScore(1, 50);
    // Stands for a transaction that the main thread happens to hold as the batch is saved: however long it stays
    // open, the batch waits for it to end.
    std::optional<KeyValue::Transaction> open(std::in_place);
    // The transaction is already open, so the save that must come before sending can't finish.
    // Five seconds later the server still has only the settling request.
    queue().flush();
    runSeconds(5);
    EXPECT_EQ(server().received(kUpdate).size(), 1u);

    open.reset();
    ASSERT_TRUE(runUntil([this] { return server().received(kUpdate).size() == 2; }));
    EXPECT_THAT(lastBatch(), ElementsAre(1));
}

TEST_F(SyncTest, ASaveThatCannotReachTheDiskCostsNoFrameAndTheBatchStillLeavesOnce) {
    startSettled();
    ApiLevel::setLevelScore(1, 50);
    // Puts level 1 on disk before the lock, so only what follows is kept from it.
    ASSERT_TRUE(KeyValue::flush());
    {
        const DiskObstruction locked(DiskObstruction::Kind::Locked, environment().dataDir);
        ApiLevel::setLevelScore(2, 50);
        // Forgets the slower frames of the start, which have nothing to do with the lock.
        longestFrame = {};
        ASSERT_TRUE(sync());
        // The store waits a second for a lock before it fails.
        EXPECT_LT(longestFrame, std::chrono::milliseconds(500));
        EXPECT_THAT(lastBatch(), ElementsAre(1, 2));
    }
    EXPECT_EQ(takeErrors("Can't save the game"), 1);

    startOffline();
    // The lock is gone with the block above, and the state it held back has been saved after all:
    // both levels are there and neither is queued to be sent again.
    EXPECT_THAT(player().level, ElementsAre(50, 50));
    EXPECT_THAT(queue().getPendingActions(), IsEmpty());
    startOnline();
    EXPECT_THAT(onServer().level, ElementsAre(50, 50));
    EXPECT_EQ(onServer().coins, player().coins);
}

TEST_F(SyncTest, AfterAKillOnlyRepeatableActionsGoAgain) {
    startSettled();
    ApiLevel::setLevelScore(1, 50);
    queue().addAction(UseCoinsAction(7));
    server().failNext(kUpdate, {Kind::Stall});
    queue().flush();
    waitForStall();
    ApiLevel::setLevelScore(2, 50);

    startOnline();
    // The spending was in flight and does not go again, since nobody can tell whether the server
    // applied it; it would show here as a 0. Level 1 was in the same batch and is repeated, and
    // level 2 had not left yet.
    EXPECT_THAT(lastBatch("/auth/"), ElementsAre(1, 2));
}

TEST_F(SyncTest, QuittingLosesNothingEvenWithABatchInFlight) {
    startSettled();
    queue().addAction(UseCoinsAction(7));
    server().failNext(kUpdate, {Kind::Stall});
    queue().flush();
    waitForStall();
    queue().addAction(UseCoinsAction(20));
    // Unlike a kill, an orderly exit keeps the spending in flight: 1000 - 7 - 20 = 973, where
    // losing it would give 980.
    queue().prepareForExit();
    EachSecond::Instance().pause();

    startOffline();
    EXPECT_EQ(player().coins, 973);
}

TEST_F(SyncTest, ABatchConfirmedWithoutAUsableRecordReachesTheOfflineCopy) {
    startSettled();
    // No record, an empty one, and one whose time is an object. The coins of 1 in the last must
    // not be taken over; the game applies its own batch instead, worth 50 - 7 = 43 each time.
    for (const char* record : {"null", "{}", R"({"playerId":"p1","coins":1,"serverNow":{}})"}) {
        const int coins = player().coins + 43;
        ApiLevel::setLevelScore(playerNextLevel(), 50);
        queue().addAction(UseCoinsAction(7));
        server().editNextReply(kUpdate, [record](JSONObject& reply) { reply.set("player", *JSONType::parse(record)); });
        ASSERT_TRUE(sync());
        EXPECT_EQ(player().coins, coins);

        startOffline();
        EXPECT_EQ(player().coins, coins) << record;
        startOnline();
    }
    EXPECT_EQ(takeErrors(), 1);
}

TEST_F(SyncTest, ARequestClosedWithoutAReturnedRecordStaysClosedOffline) {
    // Removes whichever request is first, so applying it twice would take "open" as well. The list
    // must not be empty.
    struct CloseFirstRequest : PendingAction {
        CloseFirstRequest() : PendingAction(PendingActionType::SocialCloseRequest) {}
        void updatePlayer(Player& player) const override { player.requests.erase(player.requests.begin()); }
    };
    startSettled();
    server().editNextReply(kUpdate, [](JSONObject& reply) {
        reply.getObject("player")->set("requests", JSONArray(R"([{"requestId":"closed"},{"requestId":"open"}])"));
    });
    ASSERT_TRUE(sync());

    queue().addAction(CloseFirstRequest());
    // The batch is confirmed but no player comes back, so the closing reaches the offline copy
    // only if the game applies the action to it.
    server().editNextReply(kUpdate, [](JSONObject& reply) { reply = JSONObject(R"({"success":true,"pa":true})"); });
    ASSERT_TRUE(sync());
    startOffline();
    EXPECT_THAT(player().requests, ElementsAre(testing::Field(&RequestInfo::requestId, "open")));
}

TEST_F(SyncTest, ABatchInFlightDuringAReloginIsStillSettled) {
    startSettled();
    ApiLevel::setLevelScore(1, 50);
    server().failNext(kUpdate, {Kind::Stall});
    queue().flush();
    waitForStall();

    Api::relogin();
    EXPECT_FALSE(Api::hasAuthorizedAtLeastOnce());
    server().resume();
    // The request started before the new login still ends properly: its level returns to the
    // queue, and the login below delivers it.
    ASSERT_TRUE(runUntil([] { return queue().getPendingActions().size() == 1; }));
    run(ApiAuth::Instance().getServerConnectionTasks());
    EXPECT_THAT(onServer().level, ElementsAre(50));
}

} // namespace
} // namespace zovav
