#include <utility>

#include "autoplay/Screen.h"
#include "backend/client/ApiAuth.h"
#include "economy/store/StoreFixture.h"
#include "economy/store/payments/PaymentProvider.h"
#include "economy/store/payments/PaymentRoute.h"
#include "economy/store/payments/PaymentsManager.h"
#include "economy/store/prices/PricelistManager.h"
#include "economy/store/sales/SaleKinds.h"
#include "economy/store/sales/SaleManager.h"
#include "framework/loading/LoadingTasks.h"
#include "framework/text/NumbersFormat.h"
#include "hub/scene/ChooseLevelScene.h"
#include "sandbox/server/DevServer.h"
#include "shell/popups/MessagePopUp.h"

namespace zovav {
namespace {

using testing::ElementsAre;

class PaymentsTest : public StoreFixture {
protected:
    static constexpr const char* kCheck = "/play/eco/check_transaction/";

    // Returns as soon as the route has started; the outcome arrives later in answers. Tests that
    // go on to check results wait through expectAnswers.
    void buy(const std::string& productId, PaymentParams params = {}) {
        PaymentRoute::of(scene()).startPaymentRoute({ProductId::getInAppProduct(productId), std::move(params)},
                                                    collect());
    }

    // Takes the full list since answers was last cleared, not just the newest entry. Waiting for
    // at least that many lets a surplus answer through to the comparison, where it fails.
    void expectAnswers(const std::vector<bool>& expected) {
        driver.waitUntil("the route's answer", [&] { return answers.size() >= expected.size(); });
        EXPECT_EQ(answers, expected);
        // A route that has answered must also have given the scene's input back.
        EXPECT_FALSE(scene().isBlocked());
    }

    // Has to be called before the purchase reaches the check. Calls add up: two in a row make the
    // next two checks fail.
    void loseNextCheck() { driver.server().failNext(kCheck, {.kind = DevServer::Fault::Kind::HttpError}); }

    static int coinPrice(const std::string& id) {
        return PricelistManager::Instance().getPriceById(id, PricelistManager::Type::Inner);
    }
};

TEST_F(PaymentsTest, TheBackendsPricesWinAndAreKeptForThisVersionOnly) {
    run("profile consenting\nserver");
    driver.server().editNextReply("/auth/", [](JSONObject& reply) {
        // The reply lists refill_lives twice, and the first price, 7, is the one expected to win.
        // It leaves out additional_moves, which must keep its price of 450.
        reply.getObject("data")->set("pricelist", JSONObject(R"({"inner":[{"id":"refill_lives","price":7},
            {"id":"refill_lives","price":8}], "payments":[{"id":"coins_55","price":3}]})"));
    });
    run("expect-error \"wrong purchase\"\nwait-loaded");
    const auto expectMerged = [] {
        EXPECT_EQ(coinPrice("refill_lives"), 7);
        EXPECT_EQ(coinPrice("additional_moves"), 450);
        EXPECT_EQ(ProductId::priceById("coins_55")->toString(), "$2.99");
        EXPECT_EQ(PaymentsManager::Instance().getCoinsList().size(), 6u);
    };
    expectMerged();

    // Signs in again without editing the reply; the prices merged earlier must still hold, and so
    // must they after the restart.
    ApiAuth::Instance().reAuthenticateUsingData(LoadingTaskSimple::createEmpty());
    run("wait 5s");
    expectMerged();
    run("restart\nwait-loaded");
    expectMerged();

    // With another version stored beside them, the kept prices no longer count, and refill_lives
    // falls back from 7 to 400.
    run("store-text versionGameForPricelist 0.0\nrestart\nwait-loaded");
    EXPECT_EQ(coinPrice("refill_lives"), 400);
}

TEST_F(PaymentsTest, OffersFollowThePaymentHistory) {
    struct Case {
        std::vector<int> payments;
        std::string variant, firstCoins, average, higher, weekend;
    };
    run("profile regular");
    for (const Case& expected : std::vector<Case>{
             {{}, "Default", "coins_10", "ac_sale_2", "hc_sale_4", "weekend_sale"},
             {{5}, "Level1", "coins_10", "ac_sale_4", "hc_sale_8", "weekend_sale_3"},
             {{3, 5, 10}, "Level1", "coins_20", "ac_sale_7", "hc_sale_16", "weekend_sale_4"},
             {{50, 2, 3, 4}, "Level2", "coins_55", "ac_sale_13", "hc_sale_8", "weekend_sale_2"},
             {{100}, "Level2", "coins_55", "ac_sale_27", "", ""},
             {{1, 1, 30, 30, 30, 30}, "Level3", "coins_250", "ac_sale_19", "hc_sale_70", "weekend_sale_5"},
         }) {
        SCOPED_TRACE(testing::PrintToString(expected.payments));
        setPayments(expected.payments);
        // A null row means there is no such offer and comes out blank, as the {100} case expects
        // for the higher check and the weekend sale.
        const auto idOf = [](const std::shared_ptr<Purchase>& row) { return row ? row->id : ""; };
        EXPECT_EQ(toString(PaymentsManager::getPurchasesLevel()), expected.variant);
        EXPECT_EQ(PaymentsManager::Instance().getSelectedCoinsList().front()->product->id, expected.firstCoins);
        EXPECT_EQ(idOf(PaymentsManager::getAverageCheckPurchase(ProductId::averageCheckIds)), expected.average);
        EXPECT_EQ(idOf(PaymentsManager::getHigherCheckPurchase(ProductId::higherCheckIds)), expected.higher);
        EXPECT_EQ(idOf(PaymentsManager::getWeekendSale()), expected.weekend);
    }
}

TEST_F(PaymentsTest, AnAbsentProductABusyRouteAndADroppedPopUpAllAnswer) {
    run("profile buyer\nexpect-error \"not in the catalogue\"");
    buy("no_such_product");
    expectAnswers({false});

    buy("coins_10");
    buy("coins_55");
    // The second answer belongs to coins_55, refused at once because the route is busy. The
    // coins_10 purchase is still open and answers later, as the third.
    EXPECT_THAT(answers, ElementsAre(false, false));
    run("expect StandInStoreSheet");
    InWorkPopUp::create(scene());
    // Clicks the collider directly, since another pop-up has just been created after the store
    // sheet.
    Screen::find("StandInStoreSheet/cancelButton").front()->component<Collider>()->click();
    expectAnswers({false, false, false});
}

TEST_F(PaymentsTest, AnUnconfirmedPurchaseOfAnotherBundleIsSettledBeforeANewOne) {
    run("profile buyer");
    loseNextCheck();
    buy("coins_10", {.extraId = "mini"});
    run("tap StandInStoreSheet/buyButton\ntap TransactionProcessingPopUp/continueButton");
    expectAnswers({false});

    buy("coins_10");
    // The lost purchase is delivered before anything new is paid: 5000 coins plus 1100 for the
    // "mini" bundle make 6100. The plain coins_10 then adds 1000, for 7100.
    run("expect StandInStoreSheet\nexpect-player coins 6100\ntap StandInStoreSheet/buyButton");
    // One pop-up belongs to the settled purchase and one to the new one.
    run("repeat 2 tap PurchasePopUp/closeButton");
    expectAnswers({false, true});
    run("expect-player coins 7100\nexpect-charges 2 0");
}

TEST_F(PaymentsTest, TheStandInStoreNamesTheCoinsOfTheBundleThatWasChosen) {
    run("profile buyer");
    for (const auto& [bundle, coins] : std::vector<std::pair<std::optional<std::string>, int>>{
             {std::nullopt, 1000}, {"mini", 1100}, {"no_such_bundle", 1000}}) {
        SCOPED_TRACE(bundle.value_or("none"));
        const int before = player().coins;
        // The list is compared as a whole, so each round has to begin with an empty one.
        answers.clear();
        buy("coins_10", {.extraId = bundle});
        run(fmt::format("expect-label StandInStoreSheet/product \"{} coins\"", NumbersFormat::formatLongNumber(coins)));
        run("tap StandInStoreSheet/buyButton\ntap PurchasePopUp/closeButton");
        expectAnswers({true});
        EXPECT_EQ(player().coins, before + coins);
    }
}

TEST_F(PaymentsTest, ATransactionIsFulfilledOnTheClientOnlyOnce) {
    const PaymentParams decor{.extraId = "decor_1_2", .allowFrontendFulfillment = true};
    run("profile buyer");
    loseNextCheck();
    buy("decor_3", decor);
    run("tap StandInStoreSheet/buyButton");
    // The check was lost, yet the answer is true, because this purchase allows the client to
    // fulfil it.
    expectAnswers({true});

    // The earlier transaction is still unconfirmed, so this attempt tries to settle it first. Both
    // checks fail, and as it was already fulfilled once, the answer is false and no store sheet
    // opens.
    loseNextCheck();
    loseNextCheck();
    buy("decor_3", decor);
    run("tap NoInternetPopUp/continueButton");
    expectAnswers({true, false});

    buy("decor_3", decor);
    run("tap StandInStoreSheet/buyButton");
    expectAnswers({true, false, true});
    // Three attempts lead to two charges, none left open: the first purchase, settled late, and
    // the third. The server's history holds the same two.
    run("expect-charges 2 0\nexpect-on-server paymentHistory [3,3]");
}

TEST_F(PaymentsTest, APaidPurchaseWaitsForABusyPendingPaymentsRoute) {
    // The server refuses to mark the first payment as accepted, so the client has its answer but
    // the payment stays pending.
    run("profile buyer\nspoil-request /play/eco/accept_payment/ fail before");
    buy("coins_10");
    run("tap StandInStoreSheet/buyButton");
    expectAnswers({true});

    buy("coins_55");
    run("expect StandInStoreSheet");
    ProcessPendingPaymentsRoute::of(scene()).startProcessPendingPaymentsRoute({});
    run("expect-text \"+1000 coins\"\ntap StandInStoreSheet/buyButton\nexpect-charges 2 0");
    // The second purchase is paid, but its answer is held back while the pending route's pop-up is
    // open. Closing that pop-up lets "+5500 coins" appear.
    EXPECT_EQ(answers.size(), 1u);
    run("tap PurchasePopUp/closeButton\nexpect-text \"+5500 coins\"\ntap PurchasePopUp/closeButton");
    expectAnswers({true, true});
    // 5000 to begin with, 1000 from the first purchase and 5500 from the second.
    run("expect-player coins 11500");
}

TEST_F(PaymentsTest, APurchaseThatOutlivesItsSceneIsDeliveredWithoutARestart) {
    run("profile buyer");
    buy("coins_10");
    run("expect StandInStoreSheet");
    // The handle turns false once the scene it points to is gone, which the wait below relies on;
    // a plain pointer could not tell.
    const Handle<GameScene> before = &scene();
    ApiAuth::Instance().reAuthenticateUsingData(ChooseLevelScene::getLoadingTask());
    driver.waitUntil("the next scene", [&] { return !before; });
    run("wait-loaded\ntap StandInStoreSheet/buyButton\nexpect-player coins 6000\nexpect-charges 1 0");
}

TEST_F(PaymentsTest, ASaleGrantsTheCoinsThatItShowsInTheExperimentsVariant) {
    run("profile buyer\nstore-variant StoreCoins New\nrestart\nwait-loaded");
    for (const SaleKind& kind : saleKinds()) {
        SCOPED_TRACE(kind.id);
        const Sale sale{SaleManager::getSaleInfoById(kind.id)};
        // Read before buying, as the amount shown to the player; the coins gained must match it
        // for every kind in the list.
        const int shown = PaymentsManager::Instance().getCoinsQuantityForPurchase(sale.info->getPurchaseId(0));
        const int before = player().coins;
        answers.clear();
        SaleManager::buySalePurchase(sale, scene(), RefererCategory::StarterPackPopUp, 0, collect());
        run("tap StandInStoreSheet/buyButton\ntap PurchasePopUp/closeButton");
        expectAnswers({true});
        EXPECT_EQ(player().coins - before, shown);
    }
}

TEST_F(PaymentsTest, AFailedCheckClosesThePurchaseButNotTheSale) {
    run("profile buyer");
    SaleManager& sales = SaleManager::Instance();
    sales.startNewSale(SaleManager::getSaleInfoById("NewStarterPack"), TimeUtilsMS::Now() + TimeUtilsMS::kHour);
    // The server does answer here, and says no. Unlike a lost check, that settles the transaction,
    // hence one charge and none left open, while the sale goes on.
    driver.server().editNextReply(kCheck, [](JSONObject& reply) { reply.getObject("data")->set("success", false); });
    buy("st_pack_5");
    run("tap StandInStoreSheet/buyButton\nexpect-text \"Purchase failed!\"\ntap PurchasePopUp/continueButton");
    expectAnswers({false});
    run("expect-charges 1 0");
    EXPECT_TRUE(sales.isSaleActive("NewStarterPack"));
}

TEST_F(PaymentsTest, ALateAnswerAboutAnOldTransactionLeavesANewOneOpen) {
    run("profile buyer");
    loseNextCheck();
    buy("coins_10");
    run("tap StandInStoreSheet/buyButton\nexpect TransactionProcessingPopUp");
    // The product matches but the transaction id does not, so nothing may be confirmed: the store
    // still counts one charge and one open transaction.
    EXPECT_FALSE(PaymentProvider::Instance().confirmPayment({.storeId = "coins_10", .transactionId = "old"}));
    run("expect-charges 1 1");
}

TEST_F(PaymentsTest, TheServerGrantsNothingForAnotherProductsTransaction) {
    run("profile buyer");
    const auto dearest = ProductId::getInAppProduct("coins_1300");
    // The transaction names coins_10 while the product asked for is coins_1300. The callback still
    // comes after one check, but the server's balance stays at the 5000 the profile began with.
    ApiPayments::Instance().restoreProduct({.transactionId = "test:coins_10:1", .product = dearest},
                                           [this] { answers.push_back(true); });
    expectAnswers({true});
    EXPECT_EQ(driver.server().received(kCheck).size(), 1u);
    EXPECT_EQ(driver.server().player(player().playerId).coins, 5000);
}

} // namespace
} // namespace zovav
