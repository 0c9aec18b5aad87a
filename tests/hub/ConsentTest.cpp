#include "drive/Camera.h"
#include "drive/Driver.h"
#include "platform/Environment.h"
#include "platform/ports/Ports.h"
#include "shell/routes/ExternalPages.h"
#include "support/RecordingBrowser.h"
#include "support/SourceDir.h"

#include <gmock/gmock.h>

namespace zovav {
namespace {

using testing::ElementsAre;

class ConsentTest : public testing::Test {
protected:
    void SetUp() override { ports().device = browser_; }

    static std::string shipped(const std::string& page) {
        return "file://" + (environment().resourceDir / "pages" / page).string();
    }

    std::shared_ptr<RecordingBrowser> browser_ = std::make_shared<RecordingBrowser>();
    Camera camera_;
    Driver driver_{{.profileDir = sourceDir() / "tests/game/profiles"}, camera_};
};

TEST_F(ConsentTest, BothPagesComeWithTheGameInThePlayersLanguage) {
    driver_.run(R"(expect-screen TermsOfServicePopUp
                   tap linkTermsOfService
                   tap linkPrivacyPolicy
                   expect-no-text "This page is not available."
                   tap buttonAccept
                   expect-screen GameStoryPopUp
                   pass-levels 2
                   restart
                   tap settingsButton
                   tap languageButton
                   tap de
                   wait-loaded
                   tap settingsButton
                   tap infoButton
                   tap termsOfUseButton)");
    EXPECT_THAT(browser_->opened,
                ElementsAre(shipped("terms.html"), shipped("privacy.html"), shipped("terms.de.html")));
}

TEST_F(ConsentTest, APageNameCannotReachOutOfTheGamesFolder) {
    driver_.run("profile regular");
    for (const char* name : {"pages/../../settings.conf", "/etc/hostname", "pages/nothing.html"}) {
        ExternalPages::open(name);
        driver_.run("expect-text \"This page is not available.\"\nwait 2");
    }
    EXPECT_THAT(browser_->opened, ElementsAre());
}

} // namespace
} // namespace zovav
