/*
 * Runs a DevServer inside the test and sends it what the game would send, through the game's own
 * apiRequest or, where the HTTP status matters, through a bare httplib client. A typical test
 * starts the server, logs a device in to get a token, sends actions or calls for a player id and
 * then reads that player straight from the server. Players are numbered in the order of their
 * first login, so the first device is p1 and the second p2. A new player has 5000 coins, which the
 * expected sums start from.
 */
#include "sandbox/server/DevServer.h"

#include "backend/client/ApiRequest.h"
#include "backend/client/ApiUserId.h"
#include "events/growup/GrowUpEventActions.h"
#include "events/league/MagicBallsActions.h"
#include "events/piggy/PiggyActions.h"
#include "framework/util/TimeUtilsMS.h"
#include "sandbox/server/Accounts.h"
#include "support/AppTest.h"

#include <httplib.h>

#include <limits>

namespace zovav {
namespace {

// Spends 10 coins. Its text is the same at each use, so sending it in a later batch is a repeat
// and not a second purchase.
constexpr const char* kSpend = R"({"type":3,"data":{"coins":10},"time":1})";

class DevServerTest : public AppTest {
protected:
    // The old server is destroyed before the next one is made, so a restart on the same database
    // never has two servers holding the file. The tests that call this twice with one file rely on
    // that.
    void startServer(DevServer::Options options = {}) {
        server.reset();
        server.emplace(std::move(options));
        server->connectGame();
    }

    // Waits for the reply and returns it whole. The callback ignores its success flag, so a
    // refusal comes back like any other reply, and extractData is off so that fields beside the
    // data, such as "success" and "pa", can be read.
    JSONObject post(const std::string& path, const JSONObject& body) {
        std::optional<JSONObject> reply;
        const CallbackApi keep = [&](bool, const JSONObject& json, ApiRequestStatus) { reply = json; };
        startRoutine(nullptr, apiRequest(8, path, body, keep, {.extractData = false}));
        EXPECT_TRUE(runUntil([&] { return reply.has_value(); }));
        return reply.value_or(JSONObject());
    }

    JSONObject authenticate(const std::string& deviceId, const std::string& proof) {
        const JSONObject device = JSONObject().set("id", "dv").set("user", deviceId).set("token", proof);
        return post("/auth/", JSONObject().set("auth", JSONObject().set("idDevice", device)));
    }

    // Logs in with the proof that belongs to the device id. value() throws when the reply has no
    // token, so a failed login ends the test here.
    std::string logIn(const std::string& deviceId) {
        return replyData(authenticate(deviceId, ApiUserId::deviceLoginToken(deviceId))).getString("token").value();
    }

    // Takes the actions as bare JSON objects joined by commas and adds the brackets itself; an
    // empty string makes an empty batch. Returns the reply's "pa" flag, which tells whether the
    // batch was accepted.
    bool send(const std::string& token, const std::string& playerId, const std::string& actions,
              const std::string& path = "/play/update_me/") {
        const JSONArray batch("[" + actions + "]");
        return post(path, JSONObject().set("token", token).set("playerId", playerId).set("pa", batch)).getBool("pa");
    }

    /// The reply to an authorised request.
    JSONObject call(const std::string& token, const std::string& playerId, const std::string& path,
                    const JSONObject& data) {
        return post(path, JSONObject().set("token", token).set("playerId", playerId).set("data", data));
    }

    std::optional<DevServer> server;
};

TEST_F(DevServerTest, ACallerMustProveWhoItIs) {
    startServer();
    EXPECT_FALSE(authenticate("one", "guess").getBool("success"));
    const std::string first = logIn("one");
    logIn("two");

    EXPECT_FALSE(send("", "p1", kSpend));
    // The token is a real one but belongs to p1, so it must not act for p2.
    EXPECT_FALSE(send(first, "p2", kSpend));
    EXPECT_TRUE(send(first, "p1", kSpend));
    EXPECT_EQ(server->player("p1").coins, 4990);
    EXPECT_EQ(server->player("p2").coins, 5000);
}

TEST_F(DevServerTest, AnActionOfAnEarlierBatchIsIgnoredEvenAfterARestart) {
    const DevServer::Options options{.database = tempDir() / "server.sqlite"};
    startServer(options);
    const std::string token = logIn("one");
    // Within one batch the same action twice counts twice: 5000 becomes 4980.
    EXPECT_TRUE(send(token, "p1", fmt::format("{0},{0}", kSpend)));

    startServer(options);
    // The two spends of time 1 were applied before the restart and are skipped, though the batch
    // is still accepted. The one of time 2 is new, which makes 4970.
    EXPECT_TRUE(send(token, "p1", fmt::format(R"({0},{0},{{"type":3,"data":{{"coins":10}},"time":2}})", kSpend)));
    EXPECT_EQ(server->player("p1").coins, 4970);
}

TEST_F(DevServerTest, AnActionIsItsKindTimeAndDataAsValuesAndALeaguePrizeIsPaidOnce) {
    constexpr const char* kPrize = R"({"type":70,"data":{"eventId":7,"gift":{"coins":1800},"balls":30},"time":1})";
    constexpr const char* kPrizeReordered =
        R"({"time":1,"data":{"balls":30,"gift":{"coins":1800},"eventId":7},"type":70})";
    constexpr const char* kPrizeLater = R"({"type":70,"data":{"eventId":7,"gift":{"coins":1800},"balls":31},"time":9})";
    constexpr const char* kNextLeague = R"({"type":70,"data":{"eventId":8,"gift":{"coins":1800},"balls":30},"time":1})";
    constexpr const char* kGift = R"({"type":38,"data":{"gift":{"coins":100},"giftLevel":2},"time":1})";
    constexpr const char* kGiftReordered = R"({"type":38,"data":{"giftLevel":2,"gift":{"coins":100}},"time":1})";
    constexpr const char* kGiftLater = R"({"type":38,"data":{"gift":{"coins":100},"giftLevel":2},"time":2})";
    // A gift is known by its kind, time and data, whatever the order of the keys, so another time
    // makes it a new one: 5000 + 100 + 100 is 5200. A league's prize is known by its eventId
    // alone, so other balls or another time do not pay it again, not even inside one batch: 5000 +
    // 1800 is 6800. Another eventId does pay, which makes 8600.
    const struct {
        const char* what;
        std::vector<std::string> batches;
        int coins;
    } cases[] = {
        {"a prize sent again with its keys in another order", {kPrize, kPrizeReordered}, 6800},
        {"a league's prize at another time", {kPrize, kPrizeLater}, 6800},
        {"a league's prize twice in one batch", {fmt::format("{},{}", kPrize, kPrizeLater)}, 6800},
        {"the next league's prize", {kPrize, kNextLeague}, 8600},
        {"a gift sent again with its keys in another order", {kGift, kGiftReordered}, 5100},
        {"a gift of another time", {kGift, kGiftLater}, 5200},
    };
    DevServer::Options options;
    addLeagueActionKinds(options.kinds);
    addGrowUpEventActionKinds(options.kinds);
    startServer(options);
    int players = 0;
    for (const auto& [what, batches, coins] : cases) {
        // Each case logs in a device of its own, named by its description, so it starts from 5000
        // coins and its id follows the count of cases.
        const std::string token = logIn(what);
        const std::string playerId = fmt::format("p{}", ++players);
        for (const std::string& batch : batches) {
            EXPECT_TRUE(send(token, playerId, batch)) << what;
        }
        EXPECT_EQ(server->player(playerId).coins, coins) << what;
    }
}

TEST_F(DevServerTest, TheActionsThatAnOlderDatabaseKeptByTheirTextAreMetWhenSentAgain) {
    // As the game writes them: neither has its keys in order, and a league's prize is known by its league alone.
    constexpr const char* kGift =
        R"({"type":38,"data":{"gift":{"coins":100,"unlimitedLives":3600000,"crystals":2},"giftLevel":2},"time":1})";
    constexpr const char* kPrize = R"({"type":70,"data":{"eventId":7,"gift":{"coins":1800},"balls":30},"time":1})";
    constexpr const char* kLaterGift =
        R"({"type":38,"data":{"gift":{"coins":100,"unlimitedLives":3600000,"crystals":2},"giftLevel":2},"time":2})";
    const auto file = tempDir() / "server.sqlite";
    {
        // An older server kept each applied action under its text as it came, with no value.
        ServerStore old(file);
        old.putPlayer(Accounts::createPlayer("p1", 0));
        // The name joins the "id" and "user" that authenticate sends, so the login of device "one"
        // below finds this p1 instead of creating a player.
        Accounts::linkIdentity(old, "dv:one", "p1");
        for (const char* applied : {kSpend, kGift, kPrize}) {
            old.put("applied:p1", applied, "");
        }
    }
    // The older store was closed at the end of its block, before the server opens the same file.
    DevServer::Options options{.database = file};
    addLeagueActionKinds(options.kinds);
    addGrowUpEventActionKinds(options.kinds);
    startServer(options);
    const std::string token = logIn("one");
    EXPECT_TRUE(send(token, "p1", fmt::format("{},{},{},{}", kSpend, kGift, kPrize, kLaterGift)));

    EXPECT_EQ(server->player("p1").coins, 5100) << "only the later gift is new";
    server->withStore([&](ServerStore& store) {
        // The old entries still read as the texts they were stored under, in the order they were
        // applied, with the new gift after them.
        EXPECT_EQ(Accounts::appliedActions(store, "p1"), (std::vector<std::string>{kSpend, kGift, kPrize, kLaterGift}));
    });
}

TEST_F(DevServerTest, ADayOfTheWheelAndTheStatueIsNewOnlyWhenLaterThanTheLastOnePaid) {
    startServer();
    const std::string token = logIn("one");
    constexpr int64_t kDay = TimeUtilsMS::kDay;
    // Counted in days from the start, the clock stands at 1, 0, 1, -1, 1, 2, 1 and 2. A day is new
    // only when it is later than the latest one paid, so the first step pays day 1, the sixth pays
    // day 2, and coming back to either of them pays nothing.
    const struct {
        int64_t move;
        bool isNew;
    } steps[] = {{kDay, true},      {-kDay, false}, {kDay, false},  {-2 * kDay, false},
                 {2 * kDay, false}, {kDay, true},   {-kDay, false}, {kDay, false}};
    int step = 0;
    for (const auto& [move, isNew] : steps) {
        // Clears both flags before each step, so that what is read afterwards was set by this
        // step's request and not by an earlier one.
        server->withStore([](ServerStore& store) {
            Player player = store.player("p1").value();
            player.isDecorDailyBonusBought = true;
            player.isDailyBonus = false;
            player.decorDailyBonus.isTime = false;
            store.putPlayer(player);
        });
        advanceClock(move);
        // An empty batch carries no action but is enough to make the server look at the day.
        EXPECT_TRUE(send(token, "p1", ""));
        const Player player = server->player("p1");
        EXPECT_EQ(player.isDailyBonus, isNew) << "step " << step;
        EXPECT_EQ(player.decorDailyBonus.isTime, isNew) << "step " << step;
        ++step;
    }
    // Two of the eight steps were new days, and the bonus has moved on to 1.
    EXPECT_EQ(server->player("p1").decorDailyBonus.bonusId, 1);
}

TEST_F(DevServerTest, ARefusedRequestLeavesNoTrace) {
    DevServer::Options options;
    // Adds a path whose captured word decides the outcome, so that the same batch can be refused
    // under "shut" and accepted under "open".
    options.paths.paths.push_back({"/shop/(\\w+)/", ServerPath::Access::Login, [](ServerCall& call) {
                                       if (call.captures.at(0) != "open") {
                                           throw Refusal("closed");
                                       }
                                   }});
    startServer(options);
    const std::string token = logIn("one");

    EXPECT_FALSE(send(token, "p1", kSpend, "/shop/shut/"));
    // The first action is good and the second is not. The batch is refused as a whole, so the 10
    // coins of the first must not be gone.
    EXPECT_FALSE(send(token, "p1", fmt::format(R"({},{{"type":11,"data":{{}}}})", kSpend)));
    EXPECT_EQ(server->player("p1").coins, 5000);
    // The same action as in the refused batches. Had either of them recorded it as applied, it
    // would be skipped here and the coins would stay at 5000.
    EXPECT_TRUE(send(token, "p1", kSpend, "/shop/open/"));
    EXPECT_EQ(server->player("p1").coins, 4990);
}

TEST_F(DevServerTest, APaymentIdIsRedeemedOnce) {
    startServer();
    const std::string token = logIn("one");
    const auto paymentId = [&] {
        return replyData(call(token, "p1", "/play/eco/product/coins_55/payment_id/", {})).getString("paymentId");
    };
    const auto check = [&](const std::optional<std::string>& payment, const std::string& transaction) {
        const JSONObject data = JSONObject().set("paymentId", payment.value()).set("transactionId", transaction);
        return call(token, "p1", "/play/eco/check_transaction/", data);
    };

    const std::optional<std::string> first = paymentId();
    EXPECT_TRUE(replyData(check(first, "test:coins_55:1")).getBool("success"));
    // The payment id is used up by the first check, so it is refused with a new transaction and
    // with the one it was redeemed for.
    for (const char* replay : {"test:coins_55:2", "test:coins_55:1"}) {
        EXPECT_FALSE(check(first, replay).getBool("success")) << replay;
    }
    // The product adds 5500 coins once, 5000 + 5500, and the refused replays leave no further
    // entry among the pending payments.
    EXPECT_EQ(server->player("p1").coins, 10500);
    EXPECT_EQ(server->player("p1").pendingPayments.size(), 1);

    // A purchase that the store offers again after a restart comes under a fresh id, and is not paid twice.
    const JSONObject restored = replyData(check(paymentId(), "test:coins_55:1"));
    // Here the payment id is new and the transaction is known, so the reply is flagged as already
    // purchased and the coins stay as they were.
    EXPECT_TRUE(restored.getBool("alreadyPurchased"));
    EXPECT_EQ(server->player("p1").coins, 10500);
}

TEST_F(DevServerTest, ACountOfADamagedRecordAtTheMostStaysThere) {
    constexpr int kMost = std::numeric_limits<int>::max();
    DevServer::Options options;
    addPiggyActionKinds(options.kinds);
    startServer(options);
    const std::string token = logIn("one");
    server->withStore([](ServerStore& store) {
        Player player = store.player("p1").value();
        // Puts the counters at the largest int, where adding one more would overflow, which is
        // undefined for a signed type. Buying, using a pass and logging in again must each cope
        // with that.
        player.piggyPass = player.piggySteps = player.launch = kMost;
        store.putPlayer(player);
    });
    const std::optional<std::string> paymentId =
        replyData(call(token, "p1", "/play/eco/product/piggy_bank/payment_id/", {})).getString("paymentId");
    const JSONObject bought =
        JSONObject().set("paymentId", paymentId.value()).set("transactionId", "test:piggy_bank:1");
    EXPECT_TRUE(replyData(call(token, "p1", "/play/eco/check_transaction/", bought)).getBool("success"));
    EXPECT_TRUE(send(token, "p1", R"({"type":39,"data":{"coins":0},"time":1})"));
    logIn("one");
    const Player player = server->player("p1");
    // The purchase leaves piggyPass at the most, and the action of type 39 then takes one away.
    EXPECT_EQ(player.piggyPass, kMost - 1) << "held at the most when bought, then one used";
    EXPECT_EQ(player.piggySteps, kMost);
    EXPECT_EQ(player.launch, kMost);
}

TEST_F(DevServerTest, OneSenderLeavesOneReceiverAFewRequestsAtMost) {
    startServer();
    const std::string first = logIn("one");
    const std::string second = logIn("two");
    // Creates p3, the receiver; its token is not needed.
    logIn("three");
    const auto sendLife = [&](const std::string& token, const std::string& from) {
        const JSONObject data = JSONObject().set("type", static_cast<int>(RequestType::SendLives)).set("to", "p3");
        return call(token, from, "/play/request/send/", data).getBool("success");
    };

    for (int sent = 0; sent < 5; ++sent) {
        EXPECT_TRUE(sendLife(first, "p1"));
    }
    // The limit is counted for a pair of sender and receiver: the sixth request from p1 is
    // refused, while p2 can still send one, which leaves 5 + 1 in the list of p3.
    EXPECT_FALSE(sendLife(first, "p1"));
    EXPECT_TRUE(sendLife(second, "p2"));
    EXPECT_EQ(server->player("p3").requests.size(), 6);
}

TEST_F(DevServerTest, ABodyBeyondAnyRealQueueIsRefusedUnread) {
    startServer();
    httplib::Client client("127.0.0.1", server->port());
    const std::string path = "/g/tessarinDebug/ping/";
    const std::string huge(size_t{17} << 20, ' ');

    const httplib::Result sized = client.Post(path, huge, "text/json");
    ASSERT_TRUE(sized);
    EXPECT_EQ(sized->status, 413);

    // Sent in chunks, it has no length to refuse it by, so it is cut off where it outgrows the limit.
    const httplib::Result chunked = client.Post(
        path,
        [&](size_t offset, httplib::DataSink& sink) {
            // Pieces of up to 1 MiB, so the body of 17 MiB takes 17 calls if none is cut short.
            // The offset is what has been sent so far, and done() ends the body after the last
            // piece.
            const size_t piece = std::min<size_t>(huge.size() - offset, 1 << 20);
            sink.write(huge.data() + offset, piece);
            if (offset + piece == huge.size()) {
                sink.done();
            }
            return true;
        },
        "text/json");
    // The server may close the connection while the client is still sending, in which case there
    // is no result to read a status from.
    EXPECT_TRUE(!chunked || chunked->status == 413);

    // Neither body was taken as a request, and the server still answers an ordinary one
    // afterwards.
    EXPECT_TRUE(server->received("/ping/").empty());
    EXPECT_TRUE(post("/ping/", {}).getBool("success"));
}

TEST_F(DevServerTest, ABodyOrBatchBeyondTheLongestRealOneIsRefused) {
    startServer();
    const auto batchOf = [](std::string_view action, size_t count) {
        std::string actions;
        for (size_t added = 0; added < count; ++added) {
            // Puts a comma before each action but the first, so three of "{}" become "{},{},{}".
            actions.append(added ? "," : "").append(action);
        }
        return actions;
    };
    // The largest kind of action, a league's prize.
    const std::string prize =
        R"({"type":70,"data":{"eventId":42,"gift":{"coins":1800,"unlimitedLives":36000000,"boosters":[{"id":1,"q":3},)"
        R"({"id":0,"q":3},{"id":2,"q":2}]},"balls":300},"time":1748779200000})";
    // The first body is about 5.2 million bytes and passes, while the million empty objects make
    // about 3 million and do not, so size in bytes is not the whole limit. The same characters
    // inside a string are one value and pass.
    const struct {
        const char* what;
        std::string body;
        int status;
    } bodies[] = {
        {"the longest batch of the largest actions", R"({"pa":[)" + batchOf(prize, 30'000) + "]}", 200},
        {"a third more of them", R"({"pa":[)" + batchOf(prize, 40'000) + "]}", 413},
        {"far fewer bytes of empty objects", R"({"pa":[)" + batchOf("{}", 1'000'000) + "]}", 413},
        {"as many of them in a text", R"({"pa":")" + batchOf("{}", 1'000'000) + "\"}", 200},
    };
    httplib::Client client("127.0.0.1", server->port());
    for (const auto& [what, body, status] : bodies) {
        const httplib::Result result = client.Post("/g/tessarinDebug/ping/", body, "text/json");
        ASSERT_TRUE(result) << what;
        EXPECT_EQ(result->status, status) << what;
    }

    const std::string token = logIn("one");
    // One action more than the 30,000 that passed above. The batch is refused as a whole, so not
    // one of its coins is spent.
    EXPECT_FALSE(send(token, "p1", batchOf(R"({"type":3,"data":{"coins":1},"time":1})", 30'001)));
    EXPECT_EQ(server->player("p1").coins, 5000);
}

TEST_F(DevServerTest, TheDatabaseIsTheOwnersAlone) {
    const std::filesystem::path file = tempDir() / "server.sqlite";
    startServer({.database = file});
    logIn("one");
    // Compared for equality, so any further bit, for the group or for others, fails the test.
    EXPECT_EQ(std::filesystem::status(file).permissions(),
              std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
}

TEST_F(DevServerTest, ATakenPortIsAnError) {
    startServer();
    // The list holds just the port that the running server has taken, so there is no other to fall
    // back on and the constructor throws.
    EXPECT_THROW(DevServer({.ports = {server->port()}}), std::runtime_error);
}

} // namespace
} // namespace zovav
