/*
 * Checks which SDK calls the analytics providers make for a fixed series of game events. A typical
 * test hands one provider to playThrough, which registers it with the Statistics2 hub, initialises
 * the hub and runs the series. The provider's calls reach one shared Sdks object through native
 * plugins or ports, and take() returns them as text lines to compare. Hub and providers keep
 * state, some of it beyond a restart, so restart() separates two runs within one test. Other tests
 * call the hub, a provider or the parcel format directly.
 */
#include "framework/native/SdkCallbacks.h"
#include "platform/ports/Ports.h"
#include "support/AppTest.h"
#include "support/RecordingReceiver.h"
#include "tracking/Statistics2.h"
#include "tracking/providers/Statistics2_Adjust.h"
#include "tracking/providers/Statistics2_AppMetrica.h"
#include "tracking/providers/Statistics2_AppsFlyer.h"
#include "tracking/providers/Statistics2_DevToDev.h"
#include "tracking/providers/Statistics2_EngineAnalytics.h"
#include "tracking/providers/Statistics2_Facebook.h"
#include "tracking/providers/Statistics2_Firebase.h"
#include "tracking/providers/Statistics2_Kochava.h"
#include "tracking/providers/Statistics2_Log.h"

namespace zovav {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;
using Lines = std::vector<std::string>;

/// Stands in for every SDK, and writes each call down as one line.
struct Sdks : NativeReceiver, SocialPort, AttributionPort, EngineAnalyticsPort {
    // Takes maps as well as the vector of pairs from callVoid, and writes the entries in the
    // container's own order. Expected lines therefore fix the order of parameters too.
    template <class Map>
    void note(std::string line, const Map& values) {
        for (const auto& [key, value] : values) {
            line += fmt::format(" {}=", key);
            // Decided at compile time: a value with index() is a variant and is formatted by the
            // type it holds, while other values must be strings that can be appended as they are.
            if constexpr (requires { values.begin()->second.index(); }) {
                line += std::visit([](const auto& held) { return fmt::to_string(held); }, value);
            } else {
                line += value;
            }
        }
        lines.push_back(line);
    }

    /// A parcel reads "method {arguments} key=value ...", with the list's texts quoted.
    void callVoid(std::string_view, const std::string& json) override {
        // The method name is read from the parcel itself, so the first argument is not needed.
        const SdkParcel parcel = SdkParcel::readFromString(json);
        std::vector<std::pair<std::string, std::string>> list;
        // A parcel without data, such as Firebase's init, counts as one with an empty list.
        const JSONArray pairs = parcel.data ? *parcel.data->getArray("list") : JSONArray();
        for (const JSONType& pair : pairs) {
            // ToString gives JSON text, which keeps types apart: the text y is noted as "y" in
            // quotes, the number 7 as plain 7.
            list.emplace_back(*pair.toObject()->getString("key"), pair.toObject()->get("value")->ToString());
        }
        note(*parcel.methodName + (parcel.arguments ? " " + parcel.arguments->ToString() : ""), list);
    }

    bool isPresent() const override { return true; }
    bool isInitialized() const override { return true; }
    // A sum that is absent leaves no trace, while a sum of 0 is written as +0.
    void logAppEvent(const std::string& name, std::optional<float> sum, const EventParameters& values) override {
        note(sum ? fmt::format("{} +{}", name, *sum) : name, values);
    }
    void logPurchase(float amount, const std::string& currency, const EventParameters& values) override {
        note(fmt::format("purchase {} {}", amount, currency), values);
    }
    void sendEvent(const std::string& name, const Values& values) override { note(name, values); }
    // Keeps just the latest callback and does not answer by itself; the test decides when the link
    // arrives.
    void generateUserInviteLink(const Values&, LinkCallback done) override { answerLink = done; }
    // The completion function is dropped, so for the provider the opening of the store never ends.
    void attributeAndOpenStore(const std::string& package, const std::string&, std::function<void()>) override {
        lines.push_back("store " + package);
    }
    void customEvent(const std::string& name, const Parameters& values) override { note(name, values); }

    Lines lines;
    LinkCallback answerLink;
};

// The price is 499 with 2 decimals, that is 4.99, and shows up as the number 4.99 or the text
// 4.99USD, depending on the provider.
const RealMoneyPayment kPayment{"flow-id", "gems", InAppPrice{{499, 2}, "USD"}, "Coins", "store-id"};
// Two pieces of "moves" for 90 Coins, bought in LevelScene. The expected lines carry 90 as it
// stands, not multiplied by the quantity.
const InnerMoneyPayment kSpend{"moves", 2, 90, "Coins", "LevelScene"};

class ProvidersTest : public AppTest {
protected:
    // One object sits behind four plugins and three ports, so calls made by different routes land
    // in one list in the order they happen. The member sdks is declared further down but is
    // already set, because member initialisers run before this body.
    ProvidersTest() {
        for (const AnalyticsPlugin& plugin : {kDevToDevPlugin, kFirebasePlugin, kAppMetricaPlugin, kKochavaPlugin}) {
            ports().native->attach(plugin.className, sdks);
        }
        ports().social = sdks;
        ports().attribution = sdks;
        ports().engineAnalytics = sdks;
    }

    // Leaves the list empty, so the next check sees just the calls made after this one.
    Lines take() { return std::exchange(sdks->lines, {}); }

    /// Makes each of the hub's calls once, and returns what the provider sent.
    Lines playThrough(std::shared_ptr<IStatisticsProvider> provider) {
        // Level 7 clashes with the 12 passed to logLevelWin and shows whose value wins: DevToDev
        // sends level=7, Firebase level=12.
        StatisticsParameters extra{{"x", "y"}, {"level", 7}};
        // This is kept apart from the listed parameters: Facebook sends it as the sum +40 and the
        // debug log prints it as Sum, while DevToDev's line does not contain it.
        extra.accumulatedValue = 40;
        Statistics2::addProvider(std::move(provider));
        Statistics2::init();
        // Comes before the player context, so providers that send a launch number have just -1 to
        // give here.
        Statistics2::logFirstSessionStep(1, "OpenGame", -1);
        // From here on the launch is 3 and the level 11, until the level-up below makes it 12.
        Statistics2::setPlayerContext({"device-id", 3, 11});
        Statistics2::logLevelUp(12);
        Statistics2::logRealMoneyPaymentInitiated(kPayment);
        // No price is given, which shows what a provider puts in its place.
        Statistics2::logRealMoneyPaymentCancel({.productId = "gems", .category = "Coins"});
        Statistics2::logRealMoneyPayment(kPayment, StatisticsParameters{{"x", "y"}});
        Statistics2::logInnerMoneyPayment(kSpend);
        Statistics2::logFlowPoint("Offer", "Show");
        Statistics2::logLevelWin(12, extra);
        // The 13 belongs to this one event; Facebook's later lines are back at level 12.
        Statistics2::logLevelLose(13);
        Statistics2::logEvent("Rewarded Video Click", extra);
        Statistics2::logFirstSessionFinish(FirstSessionFinishReason::Completed, 42, "Last");
        Statistics2::logServiceEvent("Retry");
        Statistics2::logAhaMoment();
        Statistics2::setCustomValue("Coins", 5);
        return take();
    }

    const std::shared_ptr<Sdks> sdks = std::make_shared<Sdks>();
};

TEST_F(ProvidersTest, TheHubHoldsBackOnlyTheContextAndSurvivesAFailingProvider) {
    struct Failing : IStatisticsProvider {
        void logEvent(const std::string&, const OptionalParameters&) override { throw std::runtime_error("broken"); }
    };
    // Added first, so its exception comes before the log provider has had its turn; the event must
    // still reach the second one.
    Statistics2::addProvider(std::make_shared<Failing>());
    Statistics2::addProvider(std::make_shared<Statistics2_Log>());
    // No player context exists yet, and this level leaves no line in the log: it is dropped, not
    // sent later.
    Statistics2::logLevelUp(9);
    // Held until init(), whereas the event after it goes out at once. That is why Early stands
    // before setUserData in the log.
    Statistics2::setPlayerContext({"device-id", 1, 5});
    Statistics2::logEvent("Early");
    Statistics2::init();
    // The second call changes nothing: the log shows setUserData once.
    Statistics2::init();
    // The context already says level 5, so this is no level-up; of the two calls with 6 just the
    // first counts.
    Statistics2::logLevelUp(5);
    Statistics2::logLevelUp(6);
    Statistics2::logLevelUp(6);

    EXPECT_EQ(takeErrors("broken"), 1);
    EXPECT_EQ(logText(), "broken\n"
                         "[Statistics2] logEvent Early\tNO-PARAMETERS\n"
                         "[Statistics2] setUserData *** lev=5 launch=1\n"
                         "[Statistics2] logLevelUp 6\n");
}

TEST_F(ProvidersTest, AParcelCarriesTheListTypedAndInOrder) {
    // Records the raw JSON, since the lines of Sdks would hide the type numbers and the outer
    // structure.
    const auto plugin = RecordingReceiver::attach(kFirebasePlugin.className);
    StatisticsParameters list{{"b", 1}, {"a", "text"}};
    // Replaces the value 1 under an existing key: b stays in first place and is not listed twice.
    // The boolean travels as type 1 with the value 0.
    list.setBool("b", false);
    kFirebasePlugin.sendMessage("full", std::nullopt, list);
    // An empty list is still sent as a list, not left out.
    kFirebasePlugin.sendMessage("empty", std::nullopt, StatisticsParameters());
    EXPECT_THAT(
        plugin->received,
        ElementsAre(
            R"({"method":"full","data":{"list":[{"key":"b","type":1,"value":0},{"key":"a","type":2,"value":"text"}]}})",
            R"({"method":"empty","data":{"list":[]}})"));
}

TEST_F(ProvidersTest, DevToDev) {
    // Step -1 goes out before the first real step, and -2 when the first session is finished.
    // Initialize waits for the player context and follows InitialUserData. In the payment line the
    // caller's own x comes after the standard values.
    const Lines expected{
        R"(Tutorial {"step":-1})",
        R"(Tutorial {"event":"First Session Step","step":1} launch=-1 stepId=1 stepName="OpenGame" stepDuration=-1)",
        R"(InitialUserData {"userId":"device-id","level":11})",
        R"(Initialize {"appId":"app","appSecret":"key"})",
        R"(LevelUp {"level":12})",
        R"(CustomEvent {"event":"Purchase Initiated"} launch=3 level=12 productId="gems" category="Coins" price="4.99USD")",
        R"(CustomEvent {"event":"Purchase Canceled"} launch=3 level=12 productId="gems" category="Coins")",
        R"(RealPayment {"transaction":"store-id","price":4.99,"productId":"gems","currency":"USD","event":"Purchase Finished"} launch=3 level=12 productId="gems" category="Coins" price="4.99USD" x="y")",
        R"(InAppPurchase {"id":"moves","type":"LevelScene","amount":2,"price":90,"currency":"Coins","event":"Inner Purchase"} launch=3 level=12 productId="moves" category="LevelScene" price=90 quantity=2 type="Coins")",
        R"(CustomEvent {"event":"Flow Point"} launch=3 category="Offer" name="Show" id="Offer - Show")",
        R"(CustomEvent {"event":"Level Win"} launch=3 level=7 x="y")",
        R"(CustomEvent {"event":"Level Lose"} launch=3 level=13)",
        R"(CustomEvent {"event":"Rewarded Video Click"} launch=3 level=7 x="y")",
        R"(Tutorial {"step":-2})",
        R"(CustomEvent {"event":"Service Event"} launch=3 type="Retry")",
        R"(CustomEvent {"event":"Aha Moment"} launch=3)",
        R"(SetUserData {"key":"Coins","type":1,"value":5})"};
    EXPECT_THAT(playThrough(std::make_shared<Statistics2_DevToDev>("app", "key")), testing::ElementsAreArray(expected));

    // Stored data outlives this: the new provider object still knows device-id from the run
    // before.
    restart();
    Statistics2_DevToDev nextRun("app", "key");
    nextRun.setUserData({"online-id", 4, 12});
    // The first call names both the stored id and the new one, then initialises; the repeat sends
    // online-id alone and does not initialise again.
    nextRun.setUserData({"online-id", 4, 12});
    EXPECT_THAT(take(), ElementsAre(R"(InitialUserData {"userId":"device-id","newUserId":"online-id","level":12})",
                                    HasSubstr("Initialize"), R"(InitialUserData {"userId":"online-id","level":12})"));
    // The pattern fits both player ids and also the payment's flow-id and store-id, so none of
    // these may be printed.
    EXPECT_THAT(logText(), Not(HasSubstr("-id")));
}

TEST_F(ProvidersTest, ThePushTokenComesFromDevToDevAndStaysOutOfTheLog) {
    PushNotifications::init(std::make_unique<PushNotificationsProviderDevToDev>(false));
    EXPECT_THAT(take(), ElementsAre(R"(SetPushTokenCallback {"callback":1,"forcedMode":0})"));
    // The 1 must be the callback number from the message just checked; through it the answer finds
    // its way to the provider.
    SdkCallbacks::processCallback(1, JSONObject().set("token", "secret"));
    EXPECT_EQ(PushNotifications::getCurrentToken(), "secret");
    EXPECT_THAT(logText(), Not(HasSubstr("secret")));
}

TEST_F(ProvidersTest, Firebase) {
    // Event names and the custom key change to lower case with underscores: "Rewarded Video Click"
    // becomes rewarded_video_click and "Coins" becomes coins. The custom value goes out as the
    // text "5". Where the caller passes parameters they come first, and the level 12 of the win
    // takes the place of their 7.
    const Lines expected{
        R"(init)",
        R"(logEvent {"event":"first_session_step"} launch=-1 stepId=1 stepName="OpenGame" stepDuration=-1)",
        R"(setUserId {"userId":"device-id"})",
        R"(logEvent {"event":"level_up"} level=12)",
        R"(logEvent {"event":"purchase_initiated"} launch=3 level=12 productId="gems" category="Coins" price="4.99USD")",
        R"(logEvent {"event":"purchase_canceled"} launch=3 level=12 productId="gems" category="Coins")",
        R"(logEvent {"event":"purchase_finished"} x="y" launch=3 level=12 productId="gems" category="Coins" price="4.99USD")",
        R"(logEvent {"event":"inner_purchase"} launch=3 level=12 productId="moves" category="LevelScene" price=90 quantity=2 type="Coins")",
        R"(logEvent {"event":"flow_point"} launch=3 category="Offer" name="Show" id="Offer - Show")",
        R"(logEvent {"event":"level_win"} x="y" level=12 launch=3)",
        R"(logEvent {"event":"level_lose"} launch=3 level=13)",
        R"(logEvent {"event":"rewarded_video_click"} x="y" level=12 launch=3)",
        R"(logEvent {"event":"first_session_completed"} stepId=42 stepName="Last")",
        R"(logEvent {"event":"service_event"} launch=3 type="Retry")",
        R"(logEvent {"event":"aha_moment"} launch=3)",
        R"(setCustomValue {"key":"coins","value":"5"})"};
    EXPECT_THAT(playThrough(std::make_shared<Statistics2_Firebase>()), testing::ElementsAreArray(expected));
    // Id, launch and level all differ from the first context, and still nothing is sent: the user
    // id is set once per run.
    Statistics2::setPlayerContext({"online-id", 4, 12});
    EXPECT_THAT(take(), testing::IsEmpty());
}

TEST_F(ProvidersTest, AppsFlyer) {
    // No provider exists yet, so the event is lost; the first expected line is already the
    // tutorial step.
    Statistics2_AppsFlyer::logDirectEvent("Too early");
    // The config is dereferenced unchecked, so the test's game config must contain an AppsFlyer
    // part. This provider passes on a selection under other names: level wins and losses are
    // missing, and the rewarded video becomes RV_click.
    EXPECT_THAT(playThrough(std::make_shared<Statistics2_AppsFlyer>(*GameConfig::getAppsFlyerConfig())),
                ElementsAre("Tutorial Name=OpenGame Status=finish Step=1", "af_level_achieved af_level=12",
                            "af_purchase af_content_id=gems af_content_type=Coins af_currency=USD "
                            "af_receipt_id=store-id af_revenue=4.99",
                            "af_spent_credits af_content_id=moves af_content_type=LevelScene af_price=90 af_quantity=2 "
                            "af_virtual_currency_name=Coins",
                            "RV_click level=7 x=y", "af_tutorial_completion"));
    // Not among the events the provider passes on, while logDirectEvent sends its name unchanged.
    Statistics2::logEvent("Open Level");
    Statistics2_AppsFlyer::logDirectEvent("Direct");
    EXPECT_TRUE(Statistics2_AppsFlyer::openCrossPromoPackage("promo", {.androidPackage = "first"}));
    // Also reports true, but the store is opened just for the first package, whose opening Sdks
    // never reports as done.
    EXPECT_TRUE(Statistics2_AppsFlyer::openCrossPromoPackage("promo", {.androidPackage = "second"}));
    EXPECT_THAT(take(), ElementsAre("Direct", "store first"));
}

TEST_F(ProvidersTest, ANewInviteRequestEndsTheOneBefore) {
    // Not named again, but it must live through the test: the static calls below take no provider
    // or config of their own.
    const Statistics2_AppsFlyer provider({.inviteTemplate = "template"});
    Lines answers;
    for (const std::string caller : {"first", "second"}) {
        // The caller's name is captured by value because it ends with its loop pass, while answers
        // outlives both requests and can be captured by reference.
        Statistics2_AppsFlyer::getInviteLink("chat", "invite", [&, caller](const auto& url) {
            answers.push_back(caller + " " + url.value_or("failed"));
        });
    }
    // Sdks now holds the callback of the second request. The first has already been answered
    // without a link, which value_or turns into "failed".
    sdks->answerLink("link", "");
    // A second answer to the same request is ignored, so each caller hears back once.
    sdks->answerLink("again", "");
    EXPECT_THAT(answers, ElementsAre("first failed", "second link"));
}

TEST_F(ProvidersTest, Facebook) {
    // Before onSdkReady() an event is dropped with a log line and not queued: no "Too early" turns
    // up among the lines expected later.
    Statistics2_Facebook().logServiceEvent("Too early");
    EXPECT_EQ(logText(), "Trying to send FB events while SDK is not ready\n");
    Statistics2_Facebook::onSdkReady();
    // These pieces can be joined as plain text because the parameters arrive sorted by key; a new
    // key has to be put in its alphabetical place.
    const std::string defaults = "fb_level=12 launch=3 level=12";
    const std::string gems = "category=Coins fb_content_id=gems fb_content_type=Coins fb_currency=";
    const std::string spend =
        " +90 category=LevelScene fb_content_id=moves fb_content_type=Coins " + defaults + " price=90 quantity=2";
    // Several calls give two lines, one under the game's name and one in Facebook's own terms: a
    // finished payment sends an event and a purchase. The cancelled payment has no price, so it
    // carries +0 and XXX, the ISO 4217 code for no currency. In the win line fb_level is the 12 of
    // the call while level is the caller's 7.
    const Lines expected{
        "First Session Step fb_level=-1 launch=-1 level=-1 stepDuration=-1 stepId=1 stepName=OpenGame",
        "fb_mobile_activate_app fb_level=11 launch=3 level=11",
        "fb_mobile_level_achieved " + defaults,
        "Purchase Initiated +4.99 " + gems + "USD " + defaults,
        "fb_mobile_initiated_checkout +4.99 " + gems + "USD " + defaults,
        "Purchase Canceled +0 " + gems + "XXX " + defaults,
        "Purchase Finished +4.99 " + gems + "USD " + defaults + " x=y",
        "purchase 4.99 USD " + gems + "USD " + defaults,
        "Inner Purchase" + spend,
        "fb_mobile_spent_credits" + spend,
        "Flow Point category=Offer fb_content_id=Offer - Show " + defaults + " name=Show",
        "Level Win +40 fb_level=12 launch=3 level=7 x=y",
        "Level Lose fb_level=13 launch=3 level=13",
        "Rewarded Video Click +40 fb_level=12 launch=3 level=7 x=y",
        "First Session Completed " + defaults + " stepId=42 stepName=Last",
        "Service Event " + defaults + " type=Retry",
        "Aha Moment " + defaults,
        "fb_mobile_tutorial_completion fb_content_id=aha-moment fb_level=12 fb_success=1 launch=3 level=12"};
    EXPECT_THAT(playThrough(std::make_shared<Statistics2_Facebook>()), testing::ElementsAreArray(expected));
}

TEST_F(ProvidersTest, EngineAnalytics) {
    // Levels are padded to four digits, 12 to 0012. Some calls are passed over: neither the start
    // of a payment nor the service event gives a line.
    EXPECT_THAT(playThrough(std::make_shared<Statistics2_EngineAnalytics>()),
                ElementsAre("LevelUp level=0012", "Payment.Cancel category=Coins level=0012 productId=gems",
                            "Payment.Success category=Coins level=0012 productId=gems",
                            "InnerPayment category=LevelScene level=0012 price=90 productId=moves", "Offer - Show",
                            "LevelWin level=0012", "LevelLose level=0013"));
}

TEST_F(ProvidersTest, TheDebugLog) {
    // The returned lines are not needed, because this provider writes to the log and not to an
    // SDK.
    playThrough(std::make_shared<Statistics2_Log>());
    // Values are printed with their types, and the sum stands apart from the list. Trailing spaces
    // and tabs are part of the expected text.
    EXPECT_THAT(logText(), HasSubstr("[Statistics2] logLevelWin 12\tSum: (int)40\tx=(string)y   level=(int)7   \n"));
    EXPECT_THAT(
        logText(),
        HasSubstr("logFirstSessionStep \n[Statistics2] Step Id: 1 \tStep Name: OpenGame \tStep Duration: -1ms\n"));
    EXPECT_THAT(logText(), HasSubstr("logRealMoneyPayment gems $4.99 category=Coins\n[Statistics2] x=(string)y   \n"));
}

TEST_F(ProvidersTest, AppMetricaSendsATransactionOnceAcrossRestarts) {
    // The function in the config may add to an event's parameters. Its own=1 ends the Event lines
    // below but is missing from Init and RealPayment.
    const Statistics2_AppMetrica::Config config{"secret", true,
                                                [](StatisticsParameters& list) { list.setInt("own", 1); }};
    // The finished payment gives two lines, RealPayment and payment_succeed. The step's text joins
    // number and name, 1 and OpenGame, to 1_OpenGame.
    const Lines expected{
        R"(Init {"apiKey":"secret"})",
        R"(Event {"event":"tutorial"} step_number=1 step="1_OpenGame" step_duration=-1 own=1)",
        R"(Event {"event":"Purchase Initiated"} productId="gems" category="Coins" price="4.99USD" own=1)",
        R"(Event {"event":"Purchase Canceled"} productId="gems" category="Coins" own=1)",
        R"(RealPayment {"event":"Purchase","transaction":"store-id","category":"Coins","price":4.99,"productId":"gems","currency":"USD"})",
        R"(Event {"event":"payment_succeed"} x="y" inapp_id="gems" currency="USD" price="4.99" price_full="4.99USD" inapp_type="Coins" transaction="store-id" own=1)",
        R"(Event {"event":"inner_currency_transaction"} productId="moves" category="LevelScene" price=90 quantity=2 currency="Coins" own=1)",
        R"(Event {"event":"Rewarded Video Click"} x="y" level=7 own=1)",
        R"(Event {"event":"tutorial_finish"} own=1)"};
    EXPECT_THAT(playThrough(std::make_shared<Statistics2_AppMetrica>(config)), testing::ElementsAreArray(expected));
    restart();
    // Same store-id as in the run before, so the provider must have stored it. Just the Init line
    // of the new object is left; both payment lines stay away.
    Statistics2_AppMetrica(config).logRealMoneyPayment(kPayment, {});
    EXPECT_THAT(take(), ElementsAre(expected[0]));
    EXPECT_THAT(logText(), Not(HasSubstr("secret")));
}

TEST_F(ProvidersTest, KochavaAndAdjustSendOnlyWhatTheyAreConfiguredFor) {
    const Statistics2_Kochava::Config kochava{true, "secret", {"Other"}};
    // Of the caller's parameters nothing is passed on: the win has level=12 and no x. Level Lose
    // and the video click give no line.
    EXPECT_THAT(
        playThrough(std::make_shared<Statistics2_Kochava>(kochava)),
        ElementsAre(
            R"(Init {"appToken":"secret","isDebug":1})",
            R"(RealPayment {"event":"Purchase","transaction":"store-id","price":4.99,"productId":"gems","currency":"USD"})",
            R"(Event {"event":"Inner Purchase"} productId="moves" category="LevelScene" price=90 quantity=2 type="Coins")",
            R"(Event {"event":"Level Win"} level=12)", R"(Event {"event":"Aha Moment"})"));
    // Takes the first provider out of the hub. Otherwise its lines would mix with the next one's,
    // since both write to the same Sdks object.
    restart();
    // Events are sent by token, looked up by name; one without an entry, such as Level Win, is not
    // sent. Payments have a key of their own, adjust:real_payment.
    const Statistics2_Adjust::Config adjust{
        true, "secret", {{"Rewarded Video Click", {"t1"}}, {"adjust:real_payment", {"t2"}}}};
    EXPECT_THAT(
        playThrough(std::make_shared<Statistics2_Adjust>(adjust, kKochavaPlugin)),
        ElementsAre(
            R"(Init {"appToken":"secret","isDebug":1})",
            R"(RealPayment {"token":"t2","transaction":"store-id","price":4.99,"productId":"gems","currency":"USD"})",
            R"(Event {"token":"t1"})"));
    // Uses the token t1 as the hub's event did, but passes the parameters on: x=1 appears here,
    // while the line above has none.
    Statistics2_Adjust::logDirectEvent("Rewarded Video Click", StatisticsParameters{{"x", 1}});
    EXPECT_THAT(take(), ElementsAre(R"(Event {"token":"t1"} x=1)"));
    EXPECT_THAT(logText(), Not(HasSubstr("secret")));
}

} // namespace
} // namespace zovav
