/*
 * Exercises sales, the starter pack, the paywall, the statue offer, assistance and experiments
 * against a running game. Tests set the player's payments, next level and clock through the
 * fixture, start a sale or route directly, and then compare the managers' answers and the screen.
 * Most of the state lives in singletons and stored keys, so steps inside a test build on one
 * another and their order matters. Routes and pop-ups report back through a callback, and several
 * tests count its calls to prove that the flow goes on exactly once.
 */
#include "economy/store/AssistanceLevelManager.h"
#include "economy/store/StoreFixture.h"
#include "economy/store/experiments/AbTests.h"
#include "economy/store/experiments/AbTestsManager.h"
#include "economy/store/offers/DecorDailyBonusOffer.h"
#include "economy/store/offers/Paywall.h"
#include "economy/store/offers/TurnOffAdsRoute.h"
#include "economy/store/prices/PricelistManager.h"
#include "economy/store/prices/ProductId.h"
#include "economy/store/sales/SaleManager.h"
#include "economy/store/sales/StarterPackRoute.h"
#include "economy/store/widgets/ItemFlyAnimation.h"
#include "economy/wallet/boosters/BoosterManager.h"
#include "framework/storage/KeyValue.h"
#include "platform/ports/AnalyticsPorts.h"
#include "platform/ports/Ports.h"
#include "services/analytics/AnalyticsLinks.h"
#include "services/analytics/AnalyticsManager.h"
#include "shell/routes/Route.h"
#include "stage/templates/Templates.h"

#include <limits>

namespace zovav {
namespace {

using testing::ElementsAre;

class OffersTest : public StoreFixture {
protected:
    // Asks through getActiveSale, which may itself change state: it finishes a sale whose time is
    // up. The result joins the sale's id and its first product, and is blank when no sale runs.
    static std::string activeSale() {
        const std::optional<Sale> sale = SaleManager::Instance().getActiveSale();
        return sale ? sale->info->getSaleId() + " " + sale->info->getPurchaseId(0) : "";
    }

    /// Pairs of a pet and the piece it is to wear.
    static void giveStarterPackOutfit(const std::vector<std::pair<int, int>>& outfit) {
        // A reference into the price list, so the pack's gift itself is rewritten and not a copy
        // of it.
        std::vector<SerOneAnimalModification>& pieces = PricelistManager::paymentRow("st_pack_5")->gift.modifications;
        pieces.clear();
        for (const auto& [animalId, modificationId] : outfit) {
            pieces.emplace_back().animalId = animalId;
            pieces.back().modificationId = modificationId;
        }
    }

    // Returns the sale through activeSale, which still holds one whose end has passed. That lets
    // tests pass a negative duration and get a sale that is already over but not yet finished.
    static Sale startSale(const std::string& id, int64_t duration) {
        SaleManager::Instance().startNewSale(SaleManager::getSaleInfoById(id), TimeUtilsMS::Now() + duration);
        return *SaleManager::Instance().activeSale();
    }
};

TEST_F(OffersTest, SalesTakeTurnsByTheCalendarAndThePayments) {
    // The times sit on both sides of each switch. The weekend sale is absent on Friday 6 June at
    // 19:00 and present at 20:01; it is present on Sunday 8 June at 21:59 and gone at 22:01.
    struct Step {
        DateTime time;
        std::string sale;
    };
    run("profile regular");
    setNextLevel(51);
    // The player was created on Sunday, 1 June.
    for (const Step& step : std::vector<Step>{
             {{2025, 6, 6, 19, 0}, "AutomaticPlannedSale ac_sale_2"},
             {{2025, 6, 6, 20, 1}, "WeekendSale weekend_sale"},
             {{2025, 6, 8, 21, 59}, "WeekendSale weekend_sale"},
             {{2025, 6, 8, 22, 1}, "AutomaticPlannedSale ac_sale_2"},
             {{2025, 6, 9, 21, 0}, ""},
             {{2025, 6, 12, 12, 0}, "Discount90 promo_sale"},
             {{2025, 6, 13, 19, 59}, "Discount90 promo_sale"},
             {{2025, 6, 14, 9, 0}, "WeekendSale weekend_sale"},
         }) {
        // The rows share one manager that is not reset between them, so a row can depend on the
        // sale the row before it left behind. Keep them in time order.
        setLocalTime(step.time);
        EXPECT_EQ(activeSale(), step.sale) << TimeUtilsMS::getDateAndTimeString(TimeUtilsMS::Now());
    }

    // A product that does not belong to the running sale must leave that sale alone.
    SaleManager::Instance().endSaleIfItIsActive("coins_10");
    EXPECT_EQ(activeSale(), "WeekendSale weekend_sale");
    setPayments({2});
    // The clock still stands at Saturday 14 June, 09:00, within the weekend sale's hours, yet the
    // finished sale must not start again.
    SaleManager::Instance().endSaleIfItIsActive("weekend_sale");
    EXPECT_EQ(activeSale(), "");

    setLocalTime({2025, 6, 16, 12});
    // The same payment gives no sale with 36 and one with 37, which pins the boundary. The sale
    // that then starts sells an hc_ product, where the player without payments was offered
    // ac_sale_2.
    setPayments({2}, 36);
    EXPECT_EQ(activeSale(), "");
    setPayments({2}, 37);
    EXPECT_EQ(activeSale(), "AutomaticPlannedSale hc_sale_4");
}

TEST_F(OffersTest, WeekendSalesShowRoundOldPricesAndChangeTheirLook) {
    run("profile regular");
    std::vector<std::string> offers;
    std::string lastLook;
    for (const int paid : {0, 2, 5, 10, 20, 40}) {
        setPayments({paid});
        const auto info = startSale("WeekendSale", TimeUtilsMS::kHour).info;
        offers.push_back(info->getOldPrice(0)->toString() + " " + SaleManager::formatDiscount(info->getDiscount(0)));
        // std::exchange hands back the previous round's look while storing the new one. Only
        // neighbouring rounds are compared, so a look may come back after two.
        EXPECT_NE(std::exchange(lastLook, info->getSaleButtonPrefabId()), info->getSaleButtonPrefabId());
    }
    EXPECT_THAT(offers,
                ElementsAre("$4.99 -60%", "$10.99 -60%", "$19.99 -50%", "$39.99 -50%", "$69.99 -40%", "$199.99 -50%"));
}

TEST_F(OffersTest, AnAutomaticSaleComparesWithItsOwnProductWhateverThePlayerPaysMeanwhile) {
    run("profile regular");
    setPayments({5});
    const auto info = startSale("AutomaticPlannedSale", TimeUtilsMS::kHour).info;
    // Reads through the info object taken when the sale started. The changes to the payment
    // history below must therefore not reach a product, old price or discount that has already
    // been chosen.
    const auto offer = [&info] {
        return info->getPurchaseId(0) + " " + info->getOldPrice(0)->toString() + " " +
               SaleManager::formatDiscount(info->getDiscount(0));
    };
    EXPECT_EQ(offer(), "hc_sale_8 $9.99 -20%");
    setPayments({5, 40});
    EXPECT_EQ(offer(), "hc_sale_8 $9.99 -20%");
    setPayments({5}, 61);
    EXPECT_EQ(offer(), "hc_sale_8 $9.99 -20%");
}

TEST_F(OffersTest, ASaleIsStillRunningWhileItsEndIsAnnounced) {
    run("profile regular");
    SaleManager& sales = SaleManager::Instance();
    std::vector<std::string> announced;
    // The listener looks at the manager while the end is being announced. Clearing the sale before
    // raising the signal would make it record a blank instead of the id.
    sales.saleFinished.add(nullptr, [&] {
        const std::optional<Sale>& running = sales.activeSale();
        announced.push_back(running ? running->info->getSaleId() : "");
    });
    startSale("Discount90", TimeUtilsMS::kHour);
    sales.endSaleIfItIsActive("promo_sale");
    startSale("Discount90", -1000);
    // Called for its effect: asking for the active sale is what notices that the time is up and
    // announces the end. The first sale was ended the other way, by its product.
    sales.getActiveSale();
    EXPECT_THAT(announced, ElementsAre("Discount90", "Discount90"));
}

TEST_F(OffersTest, ADeclinedStarterPackDressesThePetsOnTheMapAndNeverAgain) {
    run("profile regular\nfinish-tasks 18\nrestart\nwait-loaded");
    giveStarterPackOutfit({{1, 2}, {1, 6}});
    // Already over when it starts, so nothing but the pop-up's own refusal is left to play
    // through.
    const Sale sale = startSale("NewStarterPack", -1000);
    sale.info->createPopUp(scene(), sale, [] {});
    run("tap StarterPackPopUp/closeButton\ntap SureStarterPackPopUp/noButton");
    // The record is indexed by pet: a null for index 0, then pet 1 with pieces 2 and 6 behind a
    // leading 0.
    run("expect-pet DogMartha choc bandana\nexpect-player metaGame.activeModifications [null,[0,2,6]]");

    // A later launch, with the pack started again from the test panel and bought.
    run("restart\nwait-loaded");
    // Different pieces from the first time, so that a second dressing would show up as 3 and 7 in
    // the record.
    giveStarterPackOutfit({{1, 3}, {1, 7}});
    startSale("NewStarterPack", TimeUtilsMS::kHour);
    SaleManager::Instance().endSaleIfItIsActive("st_pack_5");
    EXPECT_EQ(activeSale(), "");
    run("expect-pet DogMartha choc bandana\nexpect-player metaGame.activeModifications [null,[0,2,6]]");
}

TEST_F(OffersTest, ABoughtStarterPackDressesThePetsOnlyInAnOutfitOfTwoPieces) {
    struct Case {
        std::vector<std::pair<int, int>> outfit;
        std::string worn;
    };
    // Announced before the loop, since the second case, with its three pieces, is the one that
    // logs this error.
    run("profile regular\nexpect-error \"Wrong number of modifications for Starter Pack: 3. Should be 2\"");
    // The accepted outfit stands last because the loop does not undress the pets. Were it earlier,
    // its pieces would remain in the record and the cases that expect "[]" would fail.
    for (const Case& test : std::vector<Case>{
             {{}, "[]"},
             {{{1, 2}, {1, 6}, {1, 3}}, "[]"},
             {{{1, 2}, {1, 6}}, "[null,[0,2,6]]"},
         }) {
        // As on a new install: the pack has never finished.
        KeyValue::writeBool("starter_pack.has_sale_finished", false);
        giveStarterPackOutfit(test.outfit);
        startSale("NewStarterPack", TimeUtilsMS::kHour);
        SaleManager::Instance().endSaleIfItIsActive("st_pack_5");
        run("expect-player metaGame.activeModifications " + test.worn);
    }
}

TEST_F(OffersTest, TheStarterPackAndTurnOffAdsStepsRunOnlyOnTheHub) {
    // Leaves the hub for a level, so scene() below is not the hub although a pack is on sale and
    // the player has reached level 50.
    run("profile regular\nplay-level 3");
    setNextLevel(50);
    startSale("NewStarterPack", TimeUtilsMS::kHour);
    for (const MiniRoute& step :
         std::initializer_list<MiniRoute>{StarterPackRoute::miniRoute, TurnOffAdsRoute::miniRoute}) {
        // A step that has nothing to show must still call its continuation, or the chain of steps
        // would stop there; calling it twice would run the rest twice.
        int continued = 0;
        MiniRouteParams args;
        step(scene(), args, [&continued] { ++continued; });
        EXPECT_EQ(continued, 1);
    }
    run("expect-no StarterPackPopUp\nexpect-no TurnOffAdsPopUp");
}

TEST_F(OffersTest, TheStarterPackStepShowsThePackOverADamagedRecordOfWhereItWasLastShown) {
    run("profile regular");
    startSale("NewStarterPack", TimeUtilsMS::kHour);
    // The distance from this value to any level from 0 up does not fit in an int: 0 minus the
    // lowest int is already one more than the largest. The step must cope with that and still show
    // the pack.
    KeyValue::writeInt("starter_pack.shown_on_level", std::numeric_limits<int>::min());
    MiniRouteParams args;
    StarterPackRoute::miniRoute(scene(), args, [] {});
    run("expect-screen StarterPackPopUp");
}

TEST_F(OffersTest, ASalePopUpGoesOnOnceWhenItsTimeIsUp) {
    run("profile regular");
    // The first sale is over before its pop-up opens, the second runs out while it is open. The
    // six-second wait covers both, and each must go on once.
    for (const int64_t duration : {-1000, 3000}) {
        int continued = 0;
        const Sale sale = startSale("Discount90", duration);
        sale.info->createPopUp(scene(), sale, [&continued] { ++continued; });
        run("wait 6s\nexpect-no SaleWithCoinsPopUp");
        EXPECT_EQ(continued, 1) << duration;
    }
}

TEST_F(OffersTest, ThePaywallChargesNothingOnceItHasOpenedByItself) {
    // The paywall routes open the offer, and after 71 hours it opens without payment. The purchase
    // that follows must be an ordinary one: 5000 coins plus 11,000 make the 16000 expected below.
    run("profile buyer\nstore-variant Paywall-3 with\nrestart");
    PaywallRoute::levelRoute(31, scene(), collect());
    PaywallRoute::taskRoute(28, scene(), collect());
    run("tap fixNowButton\nexpect CoinsPacksPopUp\nskip 71h");
    run("tap coins_110/priceButton\ntap StandInStoreSheet/buyButton\ntap PurchasePopUp/closeButton");
    run("expect-player paywall 1\nexpect-player coins 16000");
    // Both routes, the one from a level and the one from a task, were given a collector, so two
    // answers are due.
    EXPECT_THAT(answers, ElementsAre(true, true));
}

TEST_F(OffersTest, ThePaywallOpensWhileItsPopUpIsWatched) {
    run("profile regular\nstore-variant Paywall-3 with\nrestart");
    PaywallRoute::levelRoute(32, scene(), collect());
    // At 70 hours the pop-up is still waiting and nothing has been answered; the 71st hour,
    // skipped below, opens the paywall and closes the pop-up.
    run("expect PaywallPopUp\nskip 70h");
    EXPECT_TRUE(answers.empty());
    run("skip 1h\nexpect-no PaywallPopUp\nexpect-player paywall 1");
    EXPECT_THAT(answers, ElementsAre(true));
}

TEST_F(OffersTest, ItemsFlyToTheHubAndAnEmptyBundleStillCallsBack) {
    run("profile regular");
    Templates::Instance().define("gift", R"(<ItemsViewFlyAnimation>
        <row id="itemsView" class="SaleItemsView"><purchase-item repeat="2"/></row></ItemsViewFlyAnimation>)");
    auto* flight = Templates::Instance().create<ItemsViewFlyAnimation>("gift", scene().node());
    int landed = 0;
    // An empty gift leaves nothing to fly, so the callback must come at once, within startFly, and
    // landed is 1 before any time passes.
    flight->get<SaleItemsView>("itemsView").init(BonusGift());
    flight->startFly(1, [&landed] { ++landed; });
    EXPECT_EQ(landed, 1);

    flight->get<SaleItemsView>("itemsView").init("st_pack_5");
    flight->startFly(1, [&landed] { ++landed; });
    // Still 1 straight after the start: with items to move, the callbacks wait for the flight.
    EXPECT_EQ(landed, 1);
    run("wait 1.2s");
    // The flight adds two calls, as many as the template has item rows: 1 from the empty bundle
    // plus 2 makes 3.
    EXPECT_EQ(landed, 3);
}

TEST_F(OffersTest, AssistanceHelpsTheReturningTheStuckAndThoseWithBoosters) {
    const auto assistance = [] { return AnalyticsLinks::Instance().playerAssistance(); };
    run("profile buyer\nquit\nskip 7d\nwait-loaded");
    EXPECT_EQ(assistance(), AssistanceLevel::Easy2);
    run("pass-levels 3");
    const AnalyticsLevel fourth{.displayedLevelId = 4, .variant = {.levelId = 4}};
    // The check comes before each loss, so it covers 0 to 14 losses on the same level. The
    // fifteenth loss is the one that changes the answer to Easy1.
    for (int losses = 0; losses < 15; ++losses) {
        EXPECT_EQ(assistance(), AssistanceLevel::Normal);
        AnalyticsManager::Instance().logOpenLevel(fourth);
        AnalyticsManager::Instance().logLevelLose(fourth, LoseType::NoMoves);
    }
    EXPECT_EQ(assistance(), AssistanceLevel::Easy1);
    // Passing the level that the player was stuck on takes the help away again.
    run("pass-levels 4");
    EXPECT_EQ(assistance(), AssistanceLevel::Normal);
    BoosterManager::setActiveBoosters({Booster::Start_Super});
    EXPECT_EQ(assistance(), AssistanceLevel::Easy1);
}

/// Keeps the "SplitTest" reports, each as one line.
struct SplitTestLog : AttributionPort {
    bool isPresent() const override { return true; }

    void sendEvent(const std::string& name, const Values& sent) override {
        // Works on a copy because the report passed in is const and the fields are read by
        // indexing.
        if (Values values = sent; name == "SplitTest") {
            // The last two fields stand together without a space, and a blank field leaves its
            // separator in place. That is why some expected lines end in a space.
            lines.push_back(fmt::format("{} {} {} {}{}", values["TestName"], values["Conversion"],
                                        values["Conversion_Metrics"], values["ProductValue"], values["Rv_view"]));
        }
    }

    // Empties the log as it reads it, so each check sees the reports made since the one before.
    std::vector<std::string> take() { return std::exchange(lines, {}); }

    std::vector<std::string> lines;
};

TEST_F(OffersTest, ExperimentsReportEachRiseOnceAndStopAtLevel51) {
    // Installed before the profile loads, because the first three reports are made during loading.
    const auto log = std::make_shared<SplitTestLog>();
    ports().attribution = log;
    run("profile regular");
    EXPECT_THAT(log->take(),
                ElementsAre("BattlePassRoyaleTicket nan lvl_21 ", "StoreCoins nan lvl_0 ", "Statue nan lvl_0 0"));

    AbTestCoinsPopUp::onSaleShown();
    run("store-variant Starting-Offer a\nstore-variant Unknown a\nrestart\nwait-loaded");
    // The sale was already reported as shown at lvl_0 before the restart, so this second call must
    // add no line.
    AbTestCoinsPopUp::onSaleShown();
    AnalyticsLinks& links = AnalyticsLinks::Instance();
    // Level 4 yields no report, while level 5 yields one for each of the two running tests. The
    // StoreCoins line says "show" because the sale was seen earlier.
    links.signalOnLevelPassed.raise(4);
    links.signalOnLevelPassed.raise(5);
    links.signalOnPurchaseFinished.raise(RefererCategory::ChooseLevelScene, "coins_55");
    links.signalOnPurchaseFinished.raise(RefererCategory::StarterPackPopUp, "promo_sale");
    EXPECT_THAT(log->take(), ElementsAre("StoreCoins show lvl_0 ", "StoreCoins show lvl_5 ", "Statue nan lvl_5 0",
                                         "StoreCoins purch lvl_5 4.99", "StoreCoins purch lvl_5 0.99"));
    EXPECT_FALSE(AbTestsManager::Instance().isTestActive("Starting-Offer"));

    // Passing 50 levels makes 51 the next one. From there StoreCoins is inactive and the paywall
    // reads as absent although its variant was set to "with", while a stored test of an unknown
    // name stays active.
    run("store-variant Paywall-3 with\npass-levels 50\nrestart\nwait-loaded");
    EXPECT_FALSE(AbTestsManager::Instance().isTestActive("StoreCoins"));
    EXPECT_TRUE(AbTestsManager::Instance().isTestActive("Unknown"));
    EXPECT_EQ(PaywallManager::getPaywallType(), PaywallManager::Type::NoPaywall);
}

TEST_F(OffersTest, TheStatueOffersItselfOnceARunAtItsLevelsUntilItIsBought) {
    run("profile regular\n store-variant Statue with\n restart\n wait-loaded");
    DecorDailyBonusOfferRoute& offer = DecorDailyBonusOfferRoute::Instance();
    // The route is a singleton, so a showing in an earlier test could still be remembered here.
    offer.isPopUpAutoShownInSession = false;
    const auto due = [](int level, bool bought) {
        setNextLevel(level);
        player().isDecorDailyBonusBought = bought;
        return DecorDailyBonusOfferRoute::isTimeToShowPopUp();
    };
    EXPECT_TRUE(due(19, false));
    EXPECT_TRUE(due(99, false));
    EXPECT_FALSE(due(20, false));
    EXPECT_FALSE(due(59, true));

    setNextLevel(59);
    player().isDecorDailyBonusBought = false;
    MiniRouteParams args;
    int continued = 0;
    // At level 59 the step opens the pop-up and waits for it to close before going on. The showing
    // is remembered, which is why the same level is no longer due at the end.
    DecorDailyBonusOfferRoute::miniRoute(scene(), args, [&continued] { ++continued; });
    run("expect-screen DecorDailyBonusOfferPopUp\n tap DecorDailyBonusOfferPopUp/closeButton");
    run("expect-no DecorDailyBonusOfferPopUp");
    EXPECT_EQ(continued, 1);
    EXPECT_FALSE(due(59, false));
}

TEST_F(OffersTest, WithoutTheStatueThereIsNoOffer) {
    run("profile regular\n store-variant Statue without\n restart\n wait-loaded");
    DecorDailyBonusOfferRoute::Instance().isPopUpAutoShownInSession = false;
    // Level 19 is due in the test above, so here the variant alone accounts for the refusal.
    setNextLevel(19);
    EXPECT_FALSE(DecorDailyBonusOfferRoute::isFeatureActive());
    EXPECT_FALSE(DecorDailyBonusOfferRoute::isTimeToShowPopUp());
}

} // namespace
} // namespace zovav
