/*
 * Registers gallery entries for lives, shops, the daily wheel, achievements, the billboard and the
 * decor bonus. Several local helpers don't open anything themselves: they take a script, mode,
 * sector or preparation and return a callback that keeps it until the entry is opened with a
 * Driver. Where a state is needed, it is set up before the route or pop-up starts. Some scripts
 * open other entries by name and so depend on those names.
 */
#include "backend/actions/ApiPendingActions.h"
#include "backend/client/Api.h"
#include "drive/Driver.h"
#include "drive/Gallery.h"
#include "drive/gallery/FilmStrip.h"
#include "economy/wallet/achievements/AchievementPopUps.h"
#include "economy/wallet/achievements/AchievementsManager.h"
#include "economy/wallet/billboard/MultipleRewardedVideoRoute.h"
#include "economy/wallet/boosters/BuyBoosterPopUp.h"
#include "economy/wallet/boosters/BuyBoosterRoute.h"
#include "economy/wallet/coins/BuyCoinsRoute.h"
#include "economy/wallet/crystals/BuyCrystalsRoute.h"
#include "economy/wallet/daily/DailyBonusPopUp.h"
#include "economy/wallet/decor/DecorDailyBonusManager.h"
#include "economy/wallet/decor/DecorDailyBonusPopUp.h"
#include "economy/wallet/lives/LivesPopUp.h"
#include "economy/wallet/lives/LivesRoute.h"
#include "framework/util/EnumName.h"
#include "framework/util/TimeUtilsMS.h"
#include "shell/scenes/GameScene.h"

namespace zovav {
namespace {

void addLives(Gallery& gallery) {
    // Returns a callback that runs the script and then starts the lives route. The route isn't
    // told what to show, so the entries differ only in the state that their scripts leave behind.
    const auto after = [](std::string script) {
        return [script = std::move(script)](Driver& driver) {
            driver.run(script);
            LivesRoute::of(driver.scene()).startShowLifePopUpRoute();
        };
    };
    gallery.add("wallet/LivesPopUp-full", after(""));
    gallery.add("wallet/LivesPopUp-unlimited", after("give unlimited-lives 3h"));
    gallery.add("wallet/LivesPopUp-empty", after("use-lives 5"));
    gallery.add("wallet/LivesPopUp-video", [](Driver& driver) {
        driver.run("use-lives 3");
        // The mode is passed in directly here, instead of leaving the choice to the lives route.
        PopUp::openPopUp<LivesPopUp>(driver.scene(), "LivesPopUp", LivesPopUp::Mode::NotFullVideo);
    });
    gallery.add("wallet/FreeUlivesPopUp",
                [](Driver& driver) { FreeULivesRoute::startULivesRoute(driver.scene(), {}); });
}

void addShops(Gallery& gallery) {
    gallery.add("wallet/CoinsPacksPopUp",
                [](Driver& driver) { BuyCoinsRoute::of(driver.scene()).startBuyCoinsRoute({}); });
    gallery.add("wallet/CoinsPacksPopUp-all", "open wallet/CoinsPacksPopUp\n tap moreOffersButton");
    // The last link of a chain: this opens -all, which opens CoinsPacksPopUp and taps for more
    // offers. Renaming either of those breaks this one.
    gallery.add("wallet/CoinsPacksPopUp-all-piles", "open wallet/CoinsPacksPopUp-all\n wheel scrollView -30");
    gallery.add("wallet/CrystalsPopUp",
                [](Driver& driver) { BuyCrystalsRoute::of(driver.scene()).startBuyCrystalsRoute({}); });
    for (const Booster booster : kAllBoosters) {
        gallery.add(fmt::format("wallet/BuyBoosterPopUp-{}", enumName(booster)), [booster](Driver& driver) {
            // This route isn't handed the driver's scene as the others are; frames are run after
            // it before the callback ends.
            BuyBoosterRoute::startBuyBooster(booster, {}, {});
            driver.runFrames();
        });
    }
    gallery.add("wallet/BuyBoosterPopUp-video",
                [](Driver& driver) { BuyBoosterPopUp::createPopUp(driver.scene(), Booster::Start_BombStripe, true); });
}

void addWheel(Gallery& gallery) {
    const auto offer = [](DailyBonusMode mode) {
        return [mode](Driver& driver) { DailyBonusPopUp::createPopUp(driver.scene(), {.mode = mode, .spinsUsed = 2}); };
    };
    // Opens the wheel with its sector already fixed and spins it once the pop-up is there, so the
    // prize is the same each time. The script then decides how far into the spin the callback
    // waits.
    const auto spinTo = [](int sector, std::string script) {
        return [sector, script = std::move(script)](Driver& driver) {
            DailyBonusPopUp::createPopUp(driver.scene(), {.mode = DailyBonusMode::RewardedVideo, .sector = sector})
                .then(&DailyBonusPopUp::spin);
            driver.run(script);
        };
    };
    gallery.add("wallet/DailyBonusButton", "server\n pass-levels 5\n restart\n expect daily-bonus-button").profile =
        "consenting";
    gallery.add("wallet/DailyBonusPopUp", offer(DailyBonusMode::RewardedVideo));
    // The day's first spin, as the hub opens it.
    gallery.add("wallet/DailyBonusPopUp-first", "server\nadverts\npass-levels 5\nrestart\nexpect getVideoBtn").profile =
        "consenting";
    gallery.add("wallet/DailyBonusPopUp-no-video", offer(DailyBonusMode::RewardedVideoNoFill));
    // Same sector as the prize entry below, but this one goes on only until the star sound, while
    // that one waits for startButton.
    gallery.add("wallet/DailyBonusPopUp-stopped", spinTo(4, "expect-sound star")).seconds = 0.25f;
    gallery.add("wallet/DailyBonusPopUp-prize", spinTo(4, "expect startButton"));
    gallery.add("wallet/DailyBonusPopUp-jackpot", spinTo(0, "expect startButton"));
    gallery.add("wallet/DailyBonusPopUp-coins", spinTo(7, "expect startButton"));
    // The coins fly to the balance, which lies over the window.
    gallery.add("wallet/DailyBonusPopUp-coins-film", [spinTo](Driver& driver) {
        // spinTo returns a callback, which is called at once with this driver. Recording starts
        // right after the tap, so anything slow put between the two would cost the film its
        // beginning.
        spinTo(7, "expect startButton\nwait 0.5\ntap startButton")(driver);
        FilmStrip::record(driver, Rect::centered({0, 0}, {1940, 1090}), 0, 0.15f);
    });
}

void addAchievements(Gallery& gallery) {
    gallery.add("wallet/AchievementPopUp", [](Driver& driver) {
        for (const int id : {1, 3, 5, 6, 7, 10}) {
            // The six score-ups are queued before the pop-up is created, so they are already
            // pending when it opens.
            ApiPendingActions::Instance().addAction(AchievementScoreUpAction(id));
        }
        AchievementPopUp::createPopUp(driver.scene());
    });
    gallery.add("wallet/WinAchievementsPopUp", [](Driver& driver) {
        // Needs achievements() to hold an element at 1.
        WinAchievementPopUp::createPopUp(driver.scene(), AchievementsManager::Instance().achievements().at(1));
    });
}

void addBillboard(Gallery& gallery) {
    // The billboard is on offer online from level 11.
    const auto open = [](std::function<void()> prepare = {}) {
        return [prepare = std::move(prepare)](Driver& driver) {
            // Passing 10 levels makes the 11th the next one, the first at which the billboard is
            // offered.
            driver.run("server\n adverts\n restart\n dismiss-until ChooseLevelScene\n pass-levels 10");
            callIfSet(prepare);
            MultipleRewardedVideoRoute::startRoute(&driver.scene(), {});
        };
    };
    gallery.add("wallet/MultipleRewardedVideoPopUp", open());
    gallery.add("wallet/MultipleRewardedVideoPopUp-two-watched", open([] {
                    // Replaces the whole record: lastFinish isn't named, so it falls back to its
                    // default, unlike in the waiting entry, which sets it to now.
                    Api::Instance().currentPlayer().multipleRewarded = {.count = 2, .startTime = TimeUtilsMS::Now()};
                }));
    gallery.add("wallet/MultipleRewardedVideoPopUp-prizes",
                "open wallet/MultipleRewardedVideoPopUp\n tap watchButton\n watch-video\n expect rewardsButton");
    gallery.add("wallet/MultipleRewardedVideoPopUp-waiting", open([] {
                    Api::Instance().currentPlayer().multipleRewarded = {
                        .count = 5, .lastFinish = TimeUtilsMS::Now(), .startTime = TimeUtilsMS::Now()};
                }));
    // Reaches the introduction by way of the hub: the second restart comes after the 15 levels,
    // and the daily bonus has to be closed before the arrow is expected.
    gallery.add("wallet/MultipleRewardedVideoIntro",
                "server\n adverts\n restart\n wait-loaded\n pass-levels 15\n restart\n dismiss-until DailyBonusPopUp\n "
                "tap DailyBonusPopUp/closeButton\n expect tutorialArrow");
    gallery.add("wallet/MultipleRewardedVideoPopUp-no-video", [](Driver& driver) {
        // The script of `open` with adverts-without-fill in place of adverts. That script is fixed
        // inside the helper, so a change to its other steps has to be repeated here.
        driver.run("server\n adverts-without-fill\n restart\n dismiss-until ChooseLevelScene\n pass-levels 10");
        MultipleRewardedVideoRoute::startRoute(&driver.scene(), {});
    });
}

void addDecorDailyBonus(Gallery& gallery) {
    // Indexes count from 0 and names from 1: 0, 4 and 6 give day1, day5 and day7.
    for (const int today : {0, 4, 6}) {
        gallery.add(fmt::format("wallet/DecorDailyBonusPopUp-day{}", today + 1), [today](Driver& driver) {
            // The gifts are the manager's own; only the highlighted day is made up.
            DecorDailyBonusPopUp::createPopUp(
                driver.scene(), {.gifts = DecorDailyBonusManager::Instance().gifts(), .highlightedItemIndex = today});
        });
    }
    gallery.add("wallet/DecorDailyBonusInfoPopUp",
                [](Driver& driver) { DecorDailyBonusInfoPopUp::createPopUp(driver.scene()); });
}

} // namespace

void addWalletGallery(Gallery& gallery) {
    addLives(gallery);
    addShops(gallery);
    addWheel(gallery);
    addAchievements(gallery);
    addBillboard(gallery);
    addDecorDailyBonus(gallery);
}

} // namespace zovav
