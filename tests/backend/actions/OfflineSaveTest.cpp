/*
 * Plays without a server and checks that progress survives restarts, damaged records and a changed
 * device id. Progress is a queue of actions kept in secured storage, and a start rebuilds the
 * player by applying that queue to the offline copy of the server's record. The tests therefore
 * alternate between changing the stored text and calling startOffline(), then read the player.
 * Damaged data is expected to be set aside under another name, reported, and left untouched by
 * later starts.
 */
#include "backend/BackendFixture.h"
#include "backend/actions/PlayerActions.h"
#include "backend/client/OfflineCopy.h"
#include "backend/facades/ApiLevel.h"
#include "backend/progress/PlayerProgress.h"
#include "framework/network/NetworkRequest.h"
#include "framework/storage/KeyValue.h"
#include "framework/util/TimeUtilsMS.h"
#include "platform/files/Preferences.h"
#include "platform/ports/DevicePort.h"
#include "platform/ports/Ports.h"

#include <set>

namespace zovav {
namespace {

using testing::ElementsAre;

// Gives the same empty text for a missing key and for an empty value; where the difference
// matters, compare getText() with null instead.
std::string textOf(const Preferences& preferences, std::string_view key) {
    const auto text = preferences.getText(key);
    return text ? text->get() : "";
}

class OfflineSaveTest : public BackendFixture {
protected:
    static std::string storedQueue() {
        return SecuredKeyValue::readSimpleString(ApiPendingActions::storageKey(), "",
                                                 ApiPendingActions::storageScope());
    }

    static void storeQueue(const std::string& text) {
        SecuredKeyValue::writeSimpleString(ApiPendingActions::storageKey(), text, ApiPendingActions::storageScope());
    }

    // The name under which KeyValue holds the queue in its stored form. Through it a test can
    // damage or compare the raw text, which storedQueue() and storeQueue() reach only by way of
    // SecuredKeyValue.
    static std::string queueName() {
        return SecuredKeyValue::slotOf(ApiPendingActions::storageKey(), ApiPendingActions::storageScope()).name;
    }
};

TEST_F(OfflineSaveTest, EveryStartGivesTheSamePlayerAndOpensNoConnection) {
    startOffline();
    EXPECT_EQ(player().playerId, ApiUserId::getUserDeviceId());
    EXPECT_EQ(player().coins, 0);

    ApiLevel::setLevelScore(1, 900);
    ApiLevel::setLevelScore(2, 40);
    ApiLevel::setLevelScore(2, 99);
    ApiLevel::setLevelScore(5, 10);
    ApiLevel::setLevelScore(0, 10);
    queue().addAction(UseCoinsAction(30));
    queue().addAction(ChangeAvatarAction(-3));
    ChangeNicknameAction names;
    names.nickname = "Zoë";
    queue().addAction(names);
    queue().flush();
    EXPECT_EQ(NetworkRequest::activeCount(), 0);

    for (int start = 0; start < 3; ++start) {
        // The score of 900 is held to 150, the later 99 does not replace the 40, level 5 fills the
        // skipped levels 3 and 4 with 0, and level 0 is ignored. Coins follow the scores that
        // counted: 150 + 40 + 10 - 30 = 170.
        EXPECT_THAT(player().level, ElementsAre(150, 40, 0, 0, 10));
        EXPECT_EQ(player().coins, 170);
        EXPECT_EQ(player().avatar, 1);
        EXPECT_EQ(player().nickname, "Zoë");
        EXPECT_EQ(playerNextLevel(), 6);
        // The restart comes after the checks, so the first pass looks at the live player and the
        // next two at a reloaded one.
        startOffline();
    }
    EXPECT_THAT(logText(), testing::Not(testing::HasSubstr("apiRequest")));
}

TEST_F(OfflineSaveTest, TheStoredFormStaysWhatOlderVersionsWrote) {
    startOffline();
    queue().addAction(UseCoinsAction(3));
    queue().addAction(ChangeAvatarAction(4));
    // The time is read after the actions were added, so the texts agree only while the game's
    // clock stands still between these calls.
    const auto spend = fmt::format(R"({{"type":3,"data":{{"coins":3}},"time":{}}})", TimeUtilsMS::Now());
    const auto avatar = fmt::format(R"({{"type":34,"data":{{"avatar":4}},"time":{}}})", TimeUtilsMS::Now());
    EXPECT_EQ(storedQueue(), R"({"a":[)" + spend + "," + avatar + R"(],"nc":[]})");

    // Once taken for sending, the spending is gone from the store and the avatar moves to "nc":
    // only an action that may safely be sent again is remembered across a kill.
    queue().takePendingActions();
    EXPECT_EQ(storedQueue(), R"({"a":[],"nc":[)" + avatar + "]}");
}

TEST_F(OfflineSaveTest, AGroupOfActionsIsAnnouncedOnce) {
    startOffline();
    int updates = 0;
    Api::Instance().signalPlayerUpdated.add(nullptr, [&] { ++updates; });
    // Kept as a shared pointer so that removePendingAction() can be given the same object later.
    // Its 7 shows at once, over the 5 before it.
    const auto unwanted = std::make_shared<ChangeAvatarAction>(7);
    queue().addMultipleActions(ChangeAvatarAction(5));
    queue().addMultipleActions(unwanted);
    EXPECT_EQ(player().avatar, 7);
    queue().saveMultipleActions();
    // The second call finds nothing new to announce, so the count stays at 1.
    queue().saveMultipleActions();
    EXPECT_EQ(updates, 1);

    EXPECT_TRUE(queue().removePendingAction(unwanted));
    EXPECT_FALSE(queue().removePendingAction(unwanted));
    startOffline();
    EXPECT_EQ(player().avatar, 5);
}

TEST_F(OfflineSaveTest, AnUnreadableQueueIsKeptAsideAndReported) {
    startOffline();
    ApiLevel::setLevelScore(1, 100);
    std::string damaged = KeyValue::readString(queueName());
    // Half of the stored text can't be opened again, unlike a queue with a bad entry inside, which
    // is tried further down.
    damaged.resize(damaged.size() / 2);
    KeyValue::writeString(queueName(), damaged);

    startOffline();
    EXPECT_GE(takeErrors(), 1);
    EXPECT_THAT(
        KeyValue::takeSaveTroubles(),
        ElementsAre(testing::Field(&KeyValue::SaveTrouble::place, testing::HasSubstr(queueName() + ".damaged-1"))));
    // The new 60 stands alone because the earlier 100 lived only in the damaged queue. The start
    // after it must leave the copy that was set aside as it is.
    ApiLevel::setLevelScore(1, 60);
    startOffline();
    EXPECT_THAT(player().level, ElementsAre(60));
    EXPECT_EQ(KeyValue::readString(queueName() + ".damaged-1"), damaged);
}

TEST_F(OfflineSaveTest, OneMalformedActionCostsOnlyItself) {
    startOffline();
    // Only the first and last entries are usable, and the three between them are dropped with a
    // single error. Stored levels count from 0, so these are the first and second level, with
    // scores 7 and 8.
    storeQueue(R"({"a":[{"type":1,"data":{"level":0,"score":7},"time":1}, 5, {"type":3,"data":{},"time":"soon"},
                        {"type":11,"data":{},"time":2}, {"type":1,"data":{"level":1,"score":8},"time":3}]})");
    const std::string original = KeyValue::readString(queueName());

    startOffline();
    EXPECT_EQ(takeErrors("damaged"), 1);
    EXPECT_THAT(player().level, ElementsAre(7, 8));
    EXPECT_EQ(KeyValue::readString(queueName() + ".damaged-1"), original);

    startOffline();
    EXPECT_EQ(queue().getPendingActions().size(), 2u);
}

TEST_F(OfflineSaveTest, ADamagedOfflineCopyIsKeptAsideAndTheQueueStillCounts) {
    startOffline();
    ApiLevel::setLevelScore(1, 100);
    // A list stands where the creation time should be, so the record can't be read. The queue is
    // stored apart from it, and its one level still brings 100 coins.
    SecuredKeyValue::writeSimpleString(OfflineCopy::STORAGE_PLAYER, R"({"playerId":"p1","created":[]})");

    startOffline();
    EXPECT_EQ(takeErrors("damaged"), 1);
    EXPECT_EQ(player().coins, 100);
    EXPECT_NE(KeyValue::readString(SecuredKeyValue::slotOf(OfflineCopy::STORAGE_PLAYER).name + ".damaged-1"), "");
}

TEST_F(OfflineSaveTest, ADeviceIdThatDoesNotOpenTheRecordsSetsTheSaveAside) {
    const auto save = environment().dataDir / "preferences.db";
    for (const char* change : {"changed", "removed"}) {
        SCOPED_TRACE(change);
        startOffline();
        ApiLevel::setLevelScore(1, 100);
        // The id and the queue's name are noted now, because the start below replaces the id and
        // the checks need the old values.
        const std::string id = ApiUserId::getUserDeviceId();
        const std::string queue = queueName();
        restart();
        if (change == std::string("changed")) {
            std::string changed = id;
            // Swaps one character for a digit that is sure to differ: '1' becomes '2', and
            // anything else becomes '1'. The length stays the same.
            changed[4] = changed[4] == '1' ? '2' : '1';
            KeyValue::writeString("UID4", changed);
        } else {
            KeyValue::deleteKey("UID4");
        }

        startOffline();
        EXPECT_EQ(takeErrors("Can't use the saved game"), 1);
        EXPECT_NE(ApiUserId::getUserDeviceId(), id);
        EXPECT_THAT(player().level, testing::IsEmpty());
        const auto troubles = KeyValue::takeSaveTroubles();
        ASSERT_EQ(troubles.size(), 1u);
        EXPECT_EQ(troubles[0].kind, KeyValue::SaveTrouble::Kind::Damaged);
        const Preferences copy(troubles[0].place);
        // The copy holds the save as the start found it: with the altered id in the first pass and
        // with none in the second.
        EXPECT_EQ(textOf(copy, "UID4").empty(), change == std::string("removed"));
        EXPECT_NE(copy.getText(queue), nullptr) << "the records are kept";

        // The new game is this device's from now on.
        ApiLevel::setLevelScore(1, 20);
        startOffline();
        EXPECT_THAT(player().level, ElementsAre(20));
        std::filesystem::remove(save);
    }
}

TEST_F(OfflineSaveTest, AnIdDerivedAgainOpensItsRecords) {
    // Answers at once and with the same advertising id each time, so that a device id derived from
    // it comes out the same again.
    struct AdvertisingDevice : DevicePort {
        bool requestAdvertisingId(std::function<void(const AdvertisingId&)> done) override {
            done({"abcdefgh", true});
            return true;
        }
    };
    ports().device = std::make_shared<AdvertisingDevice>();
    ApiUserId::init([] {});
    const std::string id = ApiUserId::getUserDeviceId();
    startOffline();
    ApiLevel::setLevelScore(1, 100);
    restart();
    // Only the id goes; the records stay. The id derived after the next restart must equal the old
    // one, or they would not open.
    KeyValue::deleteKey("UID4");

    restart();
    ApiUserId::init([] {});
    EXPECT_EQ(ApiUserId::getUserDeviceId(), id);
    startOffline();
    EXPECT_THAT(player().level, ElementsAre(100));
    EXPECT_THAT(KeyValue::takeSaveTroubles(), testing::IsEmpty());
}

TEST_F(OfflineSaveTest, TheOfflineCopyKeepsItsTimesAndUnknownKeys) {
    server().editNextReply("/auth/", [](JSONObject& reply) {
        JSONObject record = *reply.getObject("player");
        // The server's clock says 5000 and the window began at 4000, so on the device it began one
        // second before now. The nested start of 3000 lies a further second back.
        record.set("serverNow", 5000).set("ulives_st", 4000).set("newer", "kept");
        record.set("multipleRewarded", JSONObject(R"({"startTime":3000,"newer":1})"));
    });
    startOnline();
    const int64_t windowStart = player().unlimitedLifesStartTime;
    EXPECT_NEAR(windowStart, TimeUtilsMS::Now() - 1000, 500);

    for (int start = 0; start < 2; ++start) {
        // An hour passes before each start. If loading the copy converted its times once more,
        // both starts would move with the clock.
        advanceClock(TimeUtilsMS::kHour);
        startOffline();
        EXPECT_EQ(player().unlimitedLifesStartTime, windowStart);
        EXPECT_EQ(player().multipleRewarded.startTime, windowStart - 1000);
    }
    const JSONObject copy = SecuredKeyValue::readJson(OfflineCopy::STORAGE_PLAYER).value();
    EXPECT_EQ(copy.getString("newer"), "kept");
    EXPECT_EQ(copy.getObject("multipleRewarded")->getInt("newer"), 1);
}

TEST_F(OfflineSaveTest, TheServersCreationTimeIsKeptAsItCameWhateverTheClockOffset) {
    std::optional<int64_t> onServer;
    std::set<int64_t> onDevice;
    for (const int64_t offset : {int64_t{0}, 10 * TimeUtilsMS::kMinute, -TimeUtilsMS::kHour}) {
        server().editNextReply("/auth/", [offset](JSONObject& reply) {
            JSONObject record = *reply.getObject("player");
            record.set("serverNow", record.getLong("serverNow") + offset);
        });
        startOnline();
        ASSERT_TRUE(player().createdOnServer);
        // In the first pass nothing is known yet, and the value is compared with itself; later
        // passes compare it with the first.
        EXPECT_EQ(player().createdOnServer, onServer.value_or(*player().createdOnServer)) << offset;
        onServer = player().createdOnServer;
        onDevice.insert(player().created);
    }
    // The same moment is converted to the device's clock with a different offset each time, hence
    // three values, while the server's own figure stays one.
    EXPECT_EQ(onDevice.size(), 3U) << "the device's copy moves";
    startOffline();
    EXPECT_EQ(player().createdOnServer, onServer) << "kept by the offline copy";
}

} // namespace
} // namespace zovav
