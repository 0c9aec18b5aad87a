/*
 * Checks the piggy bank from the offer to the last buy-out: who may start one, how wins fill it,
 * what opening it pays and which mode the pop-up shows. Most tests start online, give the player
 * levels, start the bank and sync, so that the server's record holds the running event. They then
 * edit that record and call startPiggy again, which brings the edit into the game. A pass stands
 * for a purchase and is used up by an opening, while steps count the openings that were paid.
 */
#include "events/piggy/PiggyEventManager.h"

#include "backend/BackendFixture.h"
#include "backend/progress/PlayerProgress.h"
#include "events/piggy/PiggyActions.h"
#include "events/piggy/PiggyFeature.h"
#include "events/piggy/PiggyPopUps.h"
#include "framework/util/TimeUtilsMS.h"
#include "level/features/MainLevelInfoExtra.h"

namespace zovav {
namespace {

class PiggyTest : public BackendFixture {
protected:
    PiggyTest() { addPiggyActionKinds(kinds); }

    static PiggyEventManager& piggy() { return PiggyEventManager::Instance(); }

    // Can be called again within a test. Each call reads the server's record anew and leaves a
    // manager without the listeners that were added before.
    void startPiggy() {
        startOnline();
        piggy().init();
    }

    /// Changes the server's record of the player; the next start reads it.
    void onServer(const std::function<void(Player&)>& change) {
        server().withStore([&](ServerStore& store) {
            for (const std::string& id : store.playerIds()) {
                // The store gives a copy, so the change has an effect only once the record is put
                // back.
                Player record = store.player(id).value();
                change(record);
                store.putPlayer(record);
            }
        });
    }

    void givePassedLevels(int count) {
        onServer([count](Player& record) { record.level.assign(static_cast<size_t>(count), 100); });
    }

    /// A level played to a win with the feature that the bank gives it.
    static int winLevel() {
        MainLevelInfoExtra level(nullptr, LevelAssistanceType::None);
        std::unique_ptr<ILevelFeature> feature = PiggyLevelFeature::createIfActive(level);
        // No feature means that the bank takes no part in the level; callers see this as 0 coins.
        if (!feature) {
            return 0;
        }
        // The amount is fixed when the feature is made, before the level is won, so it can be read
        // ahead of the win that pays it into the bank.
        const int coins = static_cast<PiggyLevelFeature&>(*feature).coinsForLevel;
        feature->getLevelSceneDecorator()->onLevelWin(1000);
        EXPECT_TRUE(feature->getAfterLevelRoute()) << "the pop-up follows on the hub";
        return coins;
    }
};

TEST_F(PiggyTest, OnlyPlayersFromLevel20WithSmallPaymentsAndTheIntervalOverAreOffered) {
    struct Case {
        const char* what;
        int passed;
        int64_t sinceLastStart;
        std::vector<int> payments;
        bool offered;
    };
    // 108 hours of the event and 180 of the interval make 288 hours from one start to the next
    // possible one.
    const int64_t window = PiggyEventManager::PIGGY_EVENT_DURATION + PiggyEventManager::PIGGY_EVENT_INTERVAL;
    startOnline();
    // The next level is one more than the passed ones, so 19 passed is the first row at level 20.
    // Payments are listed oldest first and only the last five count: an 11 at the front of five
    // blocks the offer, at the front of six it does not. A limit of 10 is still small enough.
    for (const Case& c :
         {Case{"next level 19", 18, 0, {}, false}, Case{"next level 20", 19, 0, {}, true},
          Case{"20 levels left", kGameLastLevelId - 21, 0, {}, true},
          Case{"19 levels left", kGameLastLevelId - 20, 0, {}, false},
          Case{"payments up to 10", 40, 0, {3, 10, 1}, true}, Case{"a payment of 11", 40, 0, {11, 1, 1, 1, 1}, false},
          Case{"an old payment of 11", 40, 0, {11, 1, 1, 1, 1, 1}, true},
          Case{"an event long ago", 40, 10 * window, {}, true},
          Case{"an event that has ended", 40, window / 2, {}, false}}) {
        SCOPED_TRACE(c.what);
        // A start of 0 means that there was no earlier event. Half the window is 144 hours: past
        // the event's 108, but within the interval, so nothing is offered.
        const int64_t start = c.sinceLastStart > 0 ? TimeUtilsMS::Now() - c.sinceLastStart : 0;
        onServer([&](Player& record) {
            record.level.assign(static_cast<size_t>(c.passed), 100);
            record.paymentHistory = c.payments;
            record.piggyStart = start;
        });
        startPiggy();
        EXPECT_EQ(piggy().canStartPiggyEvent(), c.offered);
    }

    // The clock stands still between these lines.
    player().piggyStart = TimeUtilsMS::Now() - window;
    EXPECT_TRUE(piggy().canStartPiggyEvent()) << "108 + 180 hours after the last start";
    // The start is now one millisecond too recent, which shows that the limit itself is included.
    player().piggyStart += 1;
    EXPECT_FALSE(piggy().canStartPiggyEvent()) << "a millisecond earlier";
    // The record still has enough levels, so the refusal comes from being offline.
    startOffline();
    piggy().init();
    EXPECT_FALSE(piggy().canStartPiggyEvent()) << "offline no bank starts";
}

TEST_F(PiggyTest, WinsFillTheBankToTwelveThousandAndAFullBankMakesNoFeature) {
    startOnline();
    givePassedLevels(40);
    startPiggy();
    ASSERT_TRUE(piggy().canStartPiggyEvent());
    piggy().startPiggyEvent();
    ASSERT_TRUE(piggy().isPiggyEventActive());

    int total = 0;
    for (int i = 0; i < 5; ++i) {
        const int coins = winLevel();
        EXPECT_GE(coins, PiggyEventManager::PIGGY_BANK_MIN_PER_LEVEL);
        EXPECT_LE(coins, PiggyEventManager::PIGGY_BANK_MAX_PER_LEVEL);
        total += coins;
    }
    // The record holds exactly the sum of what the features announced, each amount within the
    // limits for a level.
    EXPECT_EQ(player().piggyCoins, total);

    // A bank at 11,800 takes at most 200 more, then is full.
    ASSERT_TRUE(sync());
    onServer([](Player& record) { record.piggyCoins = 11'800; });
    startPiggy();
    // The amount for a level is cut to the room that is left: 12,000 - 11,800 = 200.
    EXPECT_EQ(winLevel(), 200);
    EXPECT_EQ(player().piggyCoins, 12'000);
    EXPECT_TRUE(piggy().hasMaximumPiggyCoins());
    EXPECT_EQ(winLevel(), 0) << "a full bank takes no part in a level";
    // Progress is a fraction, and 12,000 of 12,000 coins give 1.
    EXPECT_FLOAT_EQ(piggy().getPiggyEventProgress(), 1);
}

TEST_F(PiggyTest, ABoughtBankPaysOnceAPassAndTheSecondBuyOutEndsTheEvent) {
    startOnline();
    givePassedLevels(40);
    startPiggy();
    piggy().startPiggyEvent();
    ASSERT_TRUE(sync());
    // A full bank with one pass is a bought bank that has not been opened yet.
    onServer([](Player& record) {
        record.piggyCoins = 12'000;
        record.piggyPass = 1;
    });
    startPiggy();
    EXPECT_EQ(PiggyEventPopUp::getCurrentMode(), PiggyEventPopUp::Mode::RewardMode);
    const int coins = player().coins;
    int finished = 0;
    piggy().signalOnPiggyEventFinished.add(nullptr, [&finished] { ++finished; });

    // The first call uses the pass and pays 12,000. The second finds no pass and must change
    // neither the coins nor the steps.
    piggy().finishPiggyEvent();
    piggy().finishPiggyEvent();
    EXPECT_EQ(player().coins, coins + 12'000) << "a second opening without a pass pays nothing";
    EXPECT_EQ(player().piggySteps, 1);
    EXPECT_EQ(player().piggyPass, 0);
    // The coins stay in the bank after the first opening, which is why a second purchase can pay
    // the same 12,000.
    EXPECT_EQ(player().piggyCoins, 12'000);
    EXPECT_TRUE(piggy().isPiggyEventActive());
    EXPECT_EQ(PiggyEventPopUp::getCurrentMode(), PiggyEventPopUp::Mode::AdditionalMode);
    EXPECT_EQ(finished, 0);

    ASSERT_TRUE(sync());
    EXPECT_EQ(player().coins, coins + 12'000);
    onServer([](Player& record) { record.piggyPass = 1; });
    startPiggy();
    EXPECT_EQ(PiggyEventPopUp::getCurrentMode(), PiggyEventPopUp::Mode::AdditionalRewardedMode);
    // The restart dropped the earlier listener, so it is added again; the count of 1 below shows
    // that just one is attached.
    piggy().signalOnPiggyEventFinished.add(nullptr, [&finished] { ++finished; });
    piggy().finishPiggyEvent();
    // Both openings together pay 2 * 12,000. The second step also ends the event and raises the
    // signal, which the first did not.
    EXPECT_EQ(player().coins, coins + 24'000) << "the second buy-out pays the same bank again";
    EXPECT_EQ(player().piggySteps, 2);
    EXPECT_FALSE(piggy().isPiggyEventActive());
    EXPECT_EQ(finished, 1);
}

TEST_F(PiggyTest, TheServerPaysNoOpeningWithoutAPassOfItsOwn) {
    startOnline();
    givePassedLevels(40);
    startPiggy();
    piggy().startPiggyEvent();
    ASSERT_TRUE(sync());
    onServer([](Player& record) {
        record.piggyCoins = 12'000;
        record.piggyPass = 1;
    });
    startPiggy();
    const int coins = player().coins;
    // The pass is gone on the server, as when another device opened the bank, but not yet on this one.
    onServer([](Player& record) { record.piggyPass = 0; });
    // The game still holds its pass and opens the bank. The sync succeeds all the same, but the
    // server decides by its own record.
    piggy().finishPiggyEvent();
    ASSERT_TRUE(sync());

    // Starting from -1, a callback that never ran could not pass for the expected values.
    int serverCoins = -1;
    int serverSteps = -1;
    onServer([&](Player& record) {
        serverCoins = record.coins;
        serverSteps = record.piggySteps;
    });
    EXPECT_EQ(serverCoins, coins) << "the bank was not paid again";
    EXPECT_EQ(serverSteps, 0);
}

TEST_F(PiggyTest, ThePopUpsModeFollowsTheBank) {
    struct Case {
        int coins;
        int pass;
        int steps;
        PiggyEventPopUp::Mode mode;
    };
    using Mode = PiggyEventPopUp::Mode;
    startOnline();
    givePassedLevels(40);
    startPiggy();
    piggy().startPiggyEvent();
    // The started event has to be in the server's record before the rows below overwrite its
    // coins, pass and steps.
    ASSERT_TRUE(sync());
    for (const Case& c :
         {Case{6'999, 0, 0, Mode::InitialMode}, Case{7'000, 0, 0, Mode::CanBuyMode}, Case{12'000, 0, 0, Mode::FullMode},
          Case{6'999, 1, 0, Mode::InitialMode}, Case{7'000, 1, 0, Mode::RewardMode},
          Case{7'000, 0, 1, Mode::AdditionalMode}, Case{9'000, 1, 1, Mode::AdditionalRewardedMode}}) {
        SCOPED_TRACE(c.coins);
        onServer([&](Player& record) {
            record.piggyCoins = c.coins;
            record.piggyPass = c.pass;
            record.piggySteps = c.steps;
        });
        // The mode is read from the game's own record, so each row needs a start to load it.
        startPiggy();
        EXPECT_EQ(PiggyEventPopUp::getCurrentMode(), c.mode);
    }
}

} // namespace
} // namespace zovav
