/*
 * Checks what coins and boosters are spent on: purchases, the coin shop that opens when the
 * balance is short, starting boosters, price packs, fruit offers and the coins' flight to a
 * counter. Purchases answer through the fixture's collect(), so the order and number of answers
 * can be compared with the pop-ups on screen. Some tests also read the newest pending action,
 * which is what a purchase leaves for the server. Each test starts from the regular profile.
 */
#include "backend/actions/ApiPendingActions.h"
#include "economy/store/prices/PricelistManager.h"
#include "economy/wallet/WalletActions.h"
#include "economy/wallet/WalletFixture.h"
#include "economy/wallet/boosters/BoosterButton.h"
#include "economy/wallet/boosters/BoosterManager.h"
#include "economy/wallet/boosters/BuyBoosterRoute.h"
#include "economy/wallet/coins/CoinsFlyAnimation.h"
#include "economy/wallet/coins/CoinsManager.h"
#include "economy/wallet/coins/DiscountManager.h"
#include "economy/wallet/products/BuyInnerProductRoute.h"
#include "economy/wallet/products/ProductId_Inner.h"
#include "services/analytics/AnalyticsManager.h"
#include "stage/templates/Templates.h"

namespace zovav {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using enum Booster;

class SpendingTest : public WalletFixture {
protected:
    void SetUp() override { run("profile regular"); }

    static BoosterManager& boosters() { return BoosterManager::Instance(); }

    // Reads the newest queued action, so the caller must have queued at least one.
    static std::string lastActionData() {
        return ApiPendingActions::Instance().getPendingActions().back()->getActionParams().ToString();
    }

    Node& show(std::string_view content) {
        // The wrapping node lets a test pass several elements side by side, such as a counter and
        // the animation aimed at it.
        Templates::Instance().define("sample", fmt::format("<node>{}</node>", content));
        return *Templates::Instance().instantiate("sample", scene().node());
    }
};

TEST_F(SpendingTest, ShortCoinsOpenTheShopAndTheBalanceDecidesAfterIt) {
    // Always 500 coins short, whatever the profile starts with. The first try adds nothing and is
    // refused. The second adds 600 in the shop, so the purchase goes through and leaves 100.
    const int price = player().coins + 500;
    CoinsManager::Instance().useCoinsOffline({}, price, collect());
    run("tap CoinsPacksPopUp/closeButton\n wait 1");
    EXPECT_EQ(player().coins, price - 500);

    CoinsManager::Instance().useCoinsOffline({}, price, collect());
    run("expect-screen CoinsPacksPopUp\n give coins 600\n tap CoinsPacksPopUp/closeButton");
    EXPECT_THAT(answers, ElementsAre(false, true));
    EXPECT_EQ(CoinsManager::Instance().coinsQuantity(), 100);
}

TEST_F(SpendingTest, AProductIsReportedInAPopUpUnlessTheTransactionIsImmediate) {
    const InnerProduct pack = BoosterManager::getShopPack(Stripes)->product;
    run(fmt::format("give coins {}", 2 * pack.coinsPrice));
    BuyInnerProductRoute::startBuyInnerProductRoute(pack, {.immediateTransaction = true}, collect());
    // The immediate purchase has queued its action by the time the call returns. The pair [1,3] is
    // the booster's id and its quantity.
    EXPECT_EQ(lastActionData(), fmt::format(R"({{"coins":{},"id":"stripes_x3","boosters":[[1,3]]}})", pack.coinsPrice));

    BuyInnerProductRoute::startBuyInnerProductRoute(pack, {}, collect());
    // Still the first answer only: the second purchase waits for its pop-up to be closed.
    EXPECT_THAT(answers, ElementsAre(true));
    run("tap PurchasePopUp/continueButton\n wait 2");
    EXPECT_THAT(answers, ElementsAre(true, true));
    EXPECT_EQ(boosters().getBoosterQuantity(Stripes), 6);
}

TEST_F(SpendingTest, TheBoosterShopAnswersOnceAndItsButtonsFollowTheStock) {
    // The button exists before the purchase, so the 3 it shows later proves that it follows the
    // stock.
    const Node& sample = show(R"(<booster-button id="hammer" class="BoosterButtonAutoupdate"/>)");
    std::vector<BuyBoosterRoute::PurchaseResult> results;
    BuyBoosterRoute::startBuyBooster(Bomb, {}, [&](auto result) { results.push_back(result); });
    run("give coins 9000\n tap BuyBoosterPopUp/priceButton\n wait 1");

    ASSERT_EQ(results.size(), 1u);
    EXPECT_TRUE(results[0].success);
    EXPECT_FALSE(results[0].boughtForVideo);
    run("expect-label hammer 3");
    sample.findFirst<BoosterButton>()->makeUnlimited();
    // The stock changes once more, but an unlimited button must not fall back to a number.
    run("give 0 1\n expect-label hammer ∞");
}

TEST_F(SpendingTest, StartingBoostersAreSpentTogetherOrNotAtAll) {
    // The stock is now two of booster 4 and one of booster 2, with none of 3.
    run("give 4 2\n give 2 1");
    EXPECT_EQ(boosters().getMaxStartingBooster(), Start_Super);
    // Booster 3 is missing here and -1 is no booster at all, so both calls must refuse the whole
    // list. Had either spent the only Start_Super, the third call would fail.
    EXPECT_FALSE(boosters().useMultipleBoosters({}, {Start_Super, Start_BombStripe}));
    EXPECT_FALSE(boosters().useMultipleBoosters({}, {Start_Super, static_cast<Booster>(-1)}));
    EXPECT_TRUE(boosters().useMultipleBoosters({}, {Start_Super, Start_Moves5}));
    EXPECT_EQ(lastActionData(), R"({"booster":[2,4]})");
    EXPECT_THAT(player().boosters, ElementsAre(0, 0, 0, 0, 1));
}

TEST_F(SpendingTest, TheStoredChoiceOfBoostersSurvivesDamage) {
    BoosterManager::setActiveBoosters({Start_Super, Start_Moves5});
    EXPECT_THAT(BoosterManager::getActiveBoosters(), ElementsAre(Start_Super, Start_Moves5));
    // Unknown ids are dropped one by one and the valid 3 is kept. Text that is not complete JSON,
    // as below, gives an empty list and not the part that could be read.
    run("store-text active_boosters [3,99,-1]");
    EXPECT_THAT(BoosterManager::getActiveBoosters(), ElementsAre(Start_BombStripe));
    run("store-text active_boosters [3,");
    EXPECT_THAT(BoosterManager::getActiveBoosters(), IsEmpty());
}

TEST_F(SpendingTest, PacksShowTheirSavingAndAnEmptyOneIsLeftOut) {
    using Shown = std::vector<std::pair<int, bool>>;
    const auto shown = [] {
        Shown packs;
        for (const BoosterPurchase& pack : BoosterManager::getBoosterPrice(Bomb)) {
            packs.emplace_back(pack.discount, pack.isPopular);
        }
        return packs;
    };
    const Shown before = shown();
    // Compares addresses: both calls must return the same stored list, not one built anew.
    EXPECT_EQ(&ProductId_Inner::getBoosterPurhcases(Bomb), &ProductId_Inner::getBoosterPurhcases(Bomb));
    // With one bomb at 100, three would cost 300 and sell for 270, a saving of 10%. Eighteen would
    // cost 1800 and sell for 1260, a saving of 30%. The pack of nine has an empty benefit, so it
    // is left out and reported as an error.
    PricelistManager::Instance().readNewPricesFromBackend(JSONObject(R"({"inner": [
        {"id": "bomb_x1", "price": 100, "benefit": {"boosters": [{"id": 0, "q": 1}]}},
        {"id": "bomb_x3", "price": 270, "benefit": {"boosters": [{"id": 0, "q": 3}]}},
        {"id": "bomb_x9", "price": 720, "benefit": {}},
        {"id": "bomb_x18", "price": 1260, "benefit": {"boosters": [{"id": 0, "q": 18}]}}]})"));
    // The packs on sale change with the next start only.
    EXPECT_EQ(shown(), before);
    run("expect-error bomb_x9\nrestart\nwait-loaded");
    EXPECT_EQ(shown(), (Shown{{0, false}, {10, true}, {30, false}}));
}

TEST_F(SpendingTest, BoosterTextsFollowTheLanguage) {
    EXPECT_EQ(BoosterManager::getBoosterDescription(Stripes).title, "Tractor");
    run("tap settingsButton\ntap languageButton\ntap de\nexpect-no SettingsPopUp\nwait-loaded");
    EXPECT_NE(BoosterManager::getBoosterDescription(Stripes).title, "Tractor");
}

TEST_F(SpendingTest, TheLogInRewardIsPaidOnce) {
    BonusGift gift;
    gift.coins = 70;
    Player record;
    // Two separate action objects act on one record, so it is the record that has to remember the
    // reward was paid.
    FbLoginCoinsAction(gift).updatePlayer(record);
    FbLoginCoinsAction(gift).updatePlayer(record);
    EXPECT_EQ(record.coins, 70);
}

TEST_F(SpendingTest, FruitOffersGrowAndANewCustomersAreSoldOnce) {
    using enum OfferFruitType;
    EXPECT_FALSE(DiscountManager::getFruitsOffer(1));
    // Repeated fifty times, switching between 3 and 4, so that a pair holding the same type twice
    // would have many chances to show.
    for (int round = 0; round < 50; ++round) {
        EXPECT_EQ(DiscountManager::getFruitsOffer(2)->offerFruitTypes.size(), 1u);
        const auto pair = DiscountManager::getFruitsOffer(3 + round % 2)->offerFruitTypes;
        EXPECT_NE(pair.at(0), pair.at(1));
    }

    // From here on the offer for new customers applies, and its contents are fixed instead of
    // varying.
    AnalyticsManager::Instance().madeFirstPurchaseDuringSession = true;
    const auto offer = DiscountManager::getFruitsOffer(2);
    EXPECT_THAT(offer->offerFruitTypes, ElementsAre(Super));
    // Using the offer for 2 withdraws only that one. The offer for 3 is still there, with Super
    // first.
    offer->hookOnOfferUsed();
    EXPECT_FALSE(DiscountManager::getFruitsOfferForNewCustomer(2));
    EXPECT_THAT(DiscountManager::getFruitsOffer(3)->offerFruitTypes, ElementsAre(Super, OfferFruitType::Bomb));
}

TEST_F(SpendingTest, FlyingCoinsCountUpAndHoldTheCounterUntilTheyAreDone) {
    const Node& sample = show(R"(<coins-counter id="purse" x="400"/><coins-fly counter="purse"/>)");
    // The balance is captured before any coins are given, so every expected text is counted from
    // the starting amount. Spaces are removed because the label groups its digits with them.
    const auto expectShown = [&, before = player().coins](int more) {
        std::string text = sample.find<Label>("value")->text();
        std::erase(text, ' ');
        EXPECT_EQ(text, std::to_string(before + more));
    };
    std::vector<int> parts;
    run("give coins 100");
    sample.findFirst<CoinsFlyAnimation>()->startFly({.onAnimationEnd = [this] { answers.push_back(true); },
                                                     .onCoinsAdded = [&](int part) { parts.push_back(part); }});
    // The balance already includes the 100 coins, but the counter holds the old amount until the
    // first ones land.
    expectShown(0);

    run("give coins 7\n wait 1.5");
    // Each of the first nine parts is a tenth of what remains, rounded down: 10 of 100, 9 of 90, 8
    // of 81 and so on. The tenth part carries the remaining 41, so the sum is exactly 100.
    EXPECT_THAT(parts, ElementsAre(10, 9, 8, 7, 6, 6, 5, 4, 4, 41));
    // The 7 coins given during the flight stay hidden until it is over, so the count is not
    // disturbed on the way.
    expectShown(100);
    run("wait 1");
    expectShown(107);
    EXPECT_THAT(answers, ElementsAre(true));
}

} // namespace
} // namespace zovav
