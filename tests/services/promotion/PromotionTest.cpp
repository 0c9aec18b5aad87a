/*
 * Plays the cross-promotion offers through a scripted player on a sandbox server, with a recording
 * phone as the device. SetUp puts the phone in the device port, and launch publishes the promotion
 * record before it starts the profile. What the player taps then ends up in the phone's list of
 * opened addresses and packages, which the tests compare.
 */
#include "economy/wallet/WalletFixture.h"
#include "framework/storage/KeyValue.h"
#include "platform/ports/Ports.h"
#include "sandbox/server/ServicePaths.h"
#include "services/promotion/CrossPromoRoute.h"
#include "support/RecordingBrowser.h"

namespace zovav {
namespace {

using testing::ElementsAre;

// Launched packages go into the same list as the store links, so one comparison also proves the
// order between the two.
struct Phone : RecordingBrowser {
    std::vector<std::string> installedPackages() const override { return installed; }
    bool launchPackage(const std::string& package) override {
        opened.push_back(package);
        return true;
    }

    std::vector<std::string> installed;
};

class PromotionTest : public WalletFixture {
protected:
    void SetUp() override { ports().device = phone; }

    /// Launches with the sibling games in these zones.
    void launch(const char* zones, const std::function<void(JSONObject games)>& edit = nullptr) {
        JSONObject record = siblingGamesPromotion(driver.server());
        // The edit changes the record's games in place, so it has to run before the record is
        // published.
        callIfSet(edit, *record.getObject("games"));
        publishPromotion(driver.server(), record.set("zones", JSONObject(zones)));
        run("server\n profile regular");
    }

    std::shared_ptr<Phone> phone = std::make_shared<Phone>();
};

TEST_F(PromotionTest, TheRecordPrefersNewerKeysAndDropsGamesWithoutPictures) {
    run("profile regular");
    const auto record = JSONObject::read<PromoGames>(JSONObject(R"({
        "zones": {"popup": ["half", "wide", "unknown", "new"], "custom": ["new"], "other": ["wide"]},
        "games": {"half": {"image": "a"},
                  "wide": {"image": "a", "bigImage": "b", "widePromo": {"icon": "c", "background": "d"}},
                  "new": {"image": "a", "image_v2": "e", "bigImage": "b", "customId": "quenby",
                          "description": "plain", "descriptionLocalized": {"de": "deutsch", "en": "english"}}}})"));
    // Of the four names in the popup zone, "half" has no big picture and "unknown" has no entry,
    // which leaves "wide" and "new". The letters "cdeb" show the choice: "wide" takes both
    // pictures from widePromo (c, d), while "new" takes image_v2 (e) over image and keeps bigImage
    // (b).
    const PromoGameList games = record.getAllPromos();
    ASSERT_EQ(games.size(), 2u);
    EXPECT_EQ(games[0]->smallIcon + games[0]->bigIcon + games[1]->smallIcon + games[1]->bigIcon, "cdeb");
    EXPECT_EQ(games[1]->description, "english");
    EXPECT_EQ(record.getGameByCustomId("quenby"), games[1]);
    EXPECT_EQ(record.getPromo("other"), nullptr);
}

TEST_F(PromotionTest, TheListPutsInstalledGamesLastAndEscapesStoreLinks) {
    phone->installed = {"com.vantrel.quenby"};
    launch(R"({"popup": ["quenby", "fenwhistle"], "custom": ["quenby"]})", [](const JSONObject& games) {
        games.getObject("fenwhistle")->set("title", "[u]Fen").getObject("package")->set("androidPackage", "a&b=c d");
    });
    // The record names quenby first, but it is installed and so moves to row 1. Its button starts
    // the game itself, while the row above leads to the store. The title's "[u]" must appear as
    // plain text and not act as markup.
    run(R"(tap promoButton
           expect-label promo-row[0]/title [u]Fen
           tap promo-row[0]/button
           tap promo-row[1]/button
           expect-screen CrossPromoPopUp)");
    EXPECT_THAT(phone->opened, ElementsAre("market://details?id=a%26b%3Dc%20d", "com.vantrel.quenby"));
}

TEST_F(PromotionTest, QuenbyIsThreeTimesAsLikelyAndOnlyGamesWithAPopUpAreDrawn) {
    phone->installed = {"com.vantrel.carrowdell"};
    launch(R"({"custom": ["hobbledeen", "carrowdell", "fenwhistle", "quenby"]})");
    std::map<std::string, int> draws;
    // Four games are listed, but just two names ever come up. With weights of 3 and 1, quenby's
    // share is 2000 * 3 / 4 = 1500. The spread of such a count is about 19, so a margin of 80
    // leaves room for chance.
    for (int draw = 0; draw < 2000; ++draw) {
        ++draws[CrossPromoRoute::pickCustomPromo()->customId];
    }
    EXPECT_EQ(draws.size(), 2u);
    EXPECT_NEAR(draws["quenby"], 1500, 80);

    // Playing leaves the pop-up open behind the store. This record has no popup zone, and the hub
    // then has no promoButton.
    run("tap QuenbyCrossPromoPopUp/playButton\n wait 1\n expect-screen QuenbyCrossPromoPopUp\n expect-no promoButton");
    EXPECT_THAT(phone->opened, ElementsAre("market://details?id=com.vantrel.quenby"));
}

TEST_F(PromotionTest, TheLaunchStepWaitsForLevel21AFreshStartAnd36Hours) {
    launch(R"({"popup": ["fenwhistle"]})");
    // The step either continues at once, having shown nothing, or holds the callback until its
    // pop-up is closed. So a callback still waiting right after the call means that the pop-up is
    // up. It is closed before the helper returns, since the callback writes to a local variable.
    const auto promotes = [this](bool freshStart) {
        bool continued = false;
        MiniRouteParams args{.freshStart = freshStart};
        CrossPromoRoute::miniRoute(scene(), args, [&] { continued = true; });
        const bool shown = !continued;
        if (shown) {
            run("tap CrossPromoPopUp/closeButton\n expect-no CrossPromoPopUp");
        }
        EXPECT_TRUE(continued);
        return shown;
    };
    run("pass-levels 19");
    EXPECT_FALSE(promotes(true));
    run("pass-levels 20");
    EXPECT_FALSE(promotes(false));
    EXPECT_TRUE(promotes(true));

    const int64_t shownAt = KeyValue::readLong("CrossPromoPopUpTimestamp");
    // 35 h 58 min is just short of the limit. The refused attempt must leave the timestamp alone,
    // or each launch would start the wait anew. Two more minutes complete the 36 hours, and the
    // restart brings the pop-up by itself.
    run("skip 35h\n skip 58m\n restart\n wait-loaded");
    EXPECT_FALSE(promotes(true));
    EXPECT_EQ(KeyValue::readLong("CrossPromoPopUpTimestamp"), shownAt);
    run("skip 2m\n restart\n dismiss-until CrossPromoPopUp");
}

} // namespace
} // namespace zovav
