#include "framework/core/EachSecond.h"
#include "framework/device/DeviceServices.h"
#include "framework/native/SdkCallbacks.h"
#include "services/adverts/InterstitialViewer.h"
#include "services/adverts/RewardedAds.h"
#include "stage/audio/Audio.h"
#include "support/AppTest.h"
#include "support/RecordingReceiver.h"

namespace zovav {
namespace {

using testing::ElementsAre;

struct AdvertPlugin : RecordingReceiver {
    // Whatever is asked, the answer is `isLoaded`, so a test can flip that field to make adverts
    // come and go.
    bool callBool(std::string_view) override { return isLoaded; }

    std::vector<std::string> methods() const {
        std::vector<std::string> names;
        for (const std::string& parcel : received) {
            names.push_back(SdkParcel::readFromString(parcel).methodName.value());
        }
        return names;
    }

    /// Answers the last show's "callback" or "videoClick".
    void answer(const char* number, std::optional<JSONObject> arguments) const {
        // The number is read from the newest parcel, so a show must be the last thing sent before
        // this call.
        const int callback = SdkParcel::readFromString(received.back()).arguments->getInt(number);
        SdkCallbacks::processParcel({std::nullopt, std::move(arguments), JSONObject().set("callback", callback)});
    }

    bool isLoaded = true;
};

class AdvertsTest : public AppTest {
protected:
    void SetUp() override { ports().native->attach(NativeTransport::kAdverts, plugin); }

    static void switchVideosOn() {
        // The kind is switched on before the init, as a kind that is off is neither loaded nor
        // shown.
        RewardedAds::setAdEnabled(AdType::RewardedVideo, true);
        RewardedAds::performInit();
    }

    void showVideo() {
        RewardedAds::showVideo([this](bool success) { results.push_back(success); }, [this] { ++clicks; });
    }

    std::shared_ptr<AdvertPlugin> plugin = std::make_shared<AdvertPlugin>();
    std::vector<bool> results;
    int clicks = 0;
};

TEST_F(AdvertsTest, OnlyAKindThatIsSwitchedOnIsLoadedOrShown) {
    RewardedAds::setConfig(JSONObject().set("id", "key"));
    // With no kind switched on the show fails at once, within the call, and nothing reaches the
    // plug-in.
    showVideo();
    EXPECT_THAT(results, ElementsAre(false));
    EXPECT_TRUE(plugin->received.empty());

    plugin->isLoaded = false;
    switchVideosOn();
    RewardedAds::performInit();
    RewardedAds::loadInterstitial();
    RewardedAds::loadRewarded();
    plugin->isLoaded = true;
    RewardedAds::loadRewarded();
    // The second init, the interstitial, whose kind is off, and the load asked for when an advert
    // is ready leave no trace here.
    EXPECT_THAT(plugin->methods(), ElementsAre("init", "loadRewarded"));
    EXPECT_EQ(plugin->received.front(), R"({"method":"init","arguments":{"id":"key"}})");
    EXPECT_TRUE(RewardedAds::canShowRewarded());
    EXPECT_FALSE(RewardedAds::canShowInterstitial());
}

TEST_F(AdvertsTest, OneAdvertShowsAtATimeWithTheGameHushed) {
    switchVideosOn();
    SafeAreaScreen::setFPS(60);
    showVideo();
    // Refused while the first video is open; it reports false straight away and leaves the first
    // one's callback waiting.
    showVideo();
    EXPECT_THAT(results, ElementsAre(false));
    EXPECT_TRUE(Audio::Instance().isPaused());
    EXPECT_EQ(SafeAreaScreen::getFPS(), 5);

    plugin->answer("videoClick", std::nullopt);
    plugin->answer("callback", JSONObject().set("success", true));
    EXPECT_THAT(results, ElementsAre(false, true));
    EXPECT_EQ(clicks, 1);
    EXPECT_FALSE(Audio::Instance().isPaused());
    EXPECT_EQ(SafeAreaScreen::getFPS(), 60);
    EXPECT_EQ(AnrCheck::message(), "RewVid.fn");

    showVideo();
    // An answer without arguments has no "success" and counts as a failure.
    plugin->answer("callback", std::nullopt);
    EXPECT_THAT(results, ElementsAre(false, true, false));
}

TEST_F(AdvertsTest, AYesIsReusedForFiveSecondsOrUntilTheAdvertIsShown) {
    switchVideosOn();
    ASSERT_TRUE(RewardedAds::canShowRewarded());
    plugin->isLoaded = false;
    // The yes was given at 0 seconds: it still holds at 4.9, and at 5.1 the plug-in is asked
    // again.
    runSeconds(4.9f);
    EXPECT_TRUE(RewardedAds::canShowRewarded());
    runSeconds(0.2f);
    EXPECT_FALSE(RewardedAds::canShowRewarded());

    plugin->isLoaded = true;
    showVideo();
    plugin->isLoaded = false;
    plugin->answer("callback", std::nullopt);
    // No time has passed since the show, so it is the show that dropped the remembered yes.
    EXPECT_FALSE(RewardedAds::canShowRewarded());
}

TEST_F(AdvertsTest, TheWaitForAFillEndsWithTheFillOrAfterSevenSeconds) {
    switchVideosOn();
    plugin->isLoaded = false;
    int answers = 0;
    const auto wait = [&] { RewardedAds::waitUntilFillRate(AdType::RewardedVideo, 6.5f, [&] { ++answers; }); };
    wait();
    // A limit of 6.5 seconds is not over at 6.9 but is by 7.3, as the wait moves in steps of a
    // second.
    runSeconds(6.9f);
    EXPECT_EQ(answers, 0);
    runSeconds(0.4f);
    EXPECT_EQ(answers, 1);

    wait();
    plugin->isLoaded = true;
    runSeconds(1.1f);
    EXPECT_EQ(answers, 2);
    // An advert is ready already, so the answer comes within the call.
    wait();
    EXPECT_EQ(answers, 3);
}

TEST_F(AdvertsTest, PoliciesCountFromTheLastAttemptEvenIfItFailed) {
    using enum InterstitialPlacement;
    // One yes is enough: a win passes by the first policy at any time, other placements only by
    // the time limit of the second.
    const AnyConditionInterstitialPolicy either(
        {std::make_shared<LevelWinOnlyInterstitialPolicy>(), InterstitialPolicies::createPolicy()});
    const auto collect = [this](bool success) { results.push_back(success); };
    InterstitialViewer::showInterstitial(ChooseLevelSceneLevelWin, collect);
    EXPECT_TRUE(either.canShow(EndLevelLoseRetry));

    InterstitialViewer::showInterstitialRoute(collect);
    // Exactly the minimum is still too soon; one millisecond more is needed. The failed route
    // started this count, while the failed call before it did not.
    advanceClock(InterstitialPolicies::MIN_TIME_BETWEEN_MS);
    EXPECT_FALSE(either.canShow(EndLevelLoseRetry));
    EXPECT_TRUE(either.canShow(ChooseLevelSceneLevelWin));
    advanceClock(1);
    EXPECT_TRUE(either.canShow(EndLevelLoseRetry));
    EXPECT_THAT(results, ElementsAre(false, false));
}

} // namespace
} // namespace zovav
