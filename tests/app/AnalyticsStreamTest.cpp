/*
 * Plays scripted sessions through the Driver and checks the analytics calls in the log: that they
 * come in the expected order, and that no token or key appears among them. The fixture puts its
 * own sink in front of the one already set, collects each message and passes it on. Each test runs
 * its script first, then examines the collected text, and finishes the driver last.
 */
#include "backend/client/Api.h"
#include "backend/client/ApiUserId.h"
#include "drive/Camera.h"
#include "drive/Driver.h"
#include "platform/Settings.h"
#include "platform/ports/Ports.h"
#include "platform/ports/SocialPort.h"
#include "sandbox/server/DevServer.h"
#include "sandbox/services/StandInPushToken.h"
#include "support/SourceDir.h"

#include <gmock/gmock.h>

namespace zovav {
namespace {

/// Plays the whole game as a debug build, whose log shows every analytics call.
class AnalyticsStreamTest : public testing::Test {
protected:
    // Runs after `driver_` is built, so the sink found here is the one in place by then, and
    // messages from the driver's construction are not collected.
    AnalyticsStreamTest() {
        driverSink_ = Log::setSink([this](Log::Level level, std::string_view message) {
            // Held while passing the message on as well, so both logs get messages from several
            // threads in the same order. The inner sink must not log anything itself, as it would
            // wait for this lock.
            const std::lock_guard lock(mutex_);
            log_.append(message).append("\n");
            driverSink_(level, message);
        });
    }

    // The old sink has to return before the members go: the log, the mutex and `driverSink_` are
    // destroyed ahead of `driver_`, whose own shutdown may still log.
    ~AnalyticsStreamTest() override { Log::setSink(driverSink_); }

    // Gives a copy, so a search needs no lock and does not see messages that arrive later.
    std::string logText() {
        const std::lock_guard lock(mutex_);
        return log_;
    }

    // Other messages may stand between the entries. Each search starts behind the previous match,
    // so in "A B A" the entries A, A are found at 0 and 4, while B, B fails.
    void expectInOrder(std::initializer_list<std::string_view> entries) {
        const std::string text = logText();
        std::size_t position = 0;
        for (const std::string_view entry : entries) {
            position = text.find(entry, position);
            // Leaves only this helper, not the test that called it; it also keeps a failed search
            // from being used as the next position.
            ASSERT_NE(position, std::string::npos) << entry << " is missing or out of order in:\n" << text;
            position += entry.size();
        }
    }

    Camera camera_;
    Driver driver_{{.profileDir = sourceDir() / "tests/game/profiles"}, camera_};

private:
    Log::Sink driverSink_;
    std::mutex mutex_;
    std::string log_;
};

TEST_F(AnalyticsStreamTest, ANewPlayersFirstLevelsAreReported) {
    driver_.run(R"(server
                   profile consenting
                   expect-screen GameStoryPopUp
                   tap skipButton
                   tap buttonSkip
                   follow-tutorial
                   win-level
                   tap ChooseLevelScene/playButton
                   tap LevelPopUp/playButton
                   follow-tutorial
                   win-level
                   tap getButton)");
    expectInOrder({"Name: OpenGame",
                   "setUserData *** lev=1 launch=1",
                   "logEvent Activity Date",
                   "setCustomValue Coins\t(int)1000",
                   "Name: GameStory_Started",
                   "Name: GameStory_Finished",
                   "Name: InitialDialog_DialogStart",
                   "Name: InitialDialog_DialogFinished",
                   "Name: Level1_StartLoading",
                   "logEvent Open Level",
                   "setCustomValue Assistance",
                   "Name: Level1_Move1_Made",
                   "logFlowPoint TutorialFinished 1-Level",
                   "Name: Level1_FinishAim",
                   "logLevelWin 1",
                   "Name: Level1_Win",
                   "logLevelUp 2",
                   "Name: Level2_PopUp_Opened",
                   "Name: Level2_LevelOpened",
                   "Name: Level2_Move1",
                   "Name: Level2_FinishAim",
                   "logLevelWin 2",
                   "logLevelUp 3",
                   "Name: Level2_EndLevelPopUp"});
    // Two levels with an open and a win each make 4 requests. They may arrive after the log lines,
    // hence the wait, and a fifth would keep the condition from holding.
    driver_.waitUntil("an open and a win of each level on the server",
                      [this] { return driver_.server().received("/play/level-event/").size() == 4; });
    driver_.finish();
}

TEST_F(AnalyticsStreamTest, APurchaseIsReportedAndNoSecretReachesTheLog) {
    // The same coins are cancelled first and bought second, so the log has to tell the two
    // outcomes apart.
    driver_.run(R"(push-token
                   social-network
                   profile buyer
                   tap coinsButton
                   tap coins_55/priceButton
                   tap StandInStoreSheet/cancelButton
                   tap PurchasePopUp/continueButton
                   tap coins_55/priceButton
                   tap StandInStoreSheet/buyButton
                   tap PurchasePopUp/continueButton
                   expect-player paymentHistory [5]
                   tap settingsButton
                   tap socialLogInButton
                   tap account1
                   expect socialLogOutButton
                   restart
                   wait-loaded)");
    // The purchase index is 1 although this was the second try: the cancelled one does not count.
    expectInOrder({"logEvent Open Coins PopUp", "logRealMoneyPaymentInitiated coins_55",
                   "logRealMoneyPaymentCancel coins_55", "logRealMoneyPayment coins_55", "purchaseIndex=(int)1",
                   "logEvent First Purchase", "logEvent Coins Purchase PopUp"});

    // Collected after the run, since the tokens belong to the session that the script leaves
    // behind.
    const std::string deviceId = ApiUserId::getUserDeviceId();
    std::vector<std::string> secrets{deviceId, ApiUserId::deviceLoginToken(deviceId), Api::authToken(),
                                     ports().social->accessToken().value().token,
                                     std::string(StandInPushToken::kToken)};
    for (const char* name : {"save.pendingActionsKey", "device.idKey", "social.payloadKey", "analytics.devToDevKey",
                             "analytics.appsFlyerKey", "adverts.sdkKey"}) {
        secrets.push_back(settings().text(name));
    }
    // The token is taken from every such request, as it need not be the same each time; a request
    // without one fails the test here.
    for (const DevServer::Request& request : driver_.server().received("/play/update_me/")) {
        secrets.push_back(request.body.getString("token").value());
    }
    for (const std::string& secret : secrets) {
        // An expectation rather than an assertion, so one secret found does not keep the rest from
        // being checked. An empty secret would match any text and fail.
        EXPECT_THAT(logText(), testing::Not(testing::HasSubstr(secret)));
    }
    driver_.finish();
}

} // namespace
} // namespace zovav
