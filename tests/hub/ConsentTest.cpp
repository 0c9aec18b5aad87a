/*
 * Plays the consent screens by script while a RecordingBrowser stands in for the device, so an
 * address that the game tries to open can be compared with the one expected. The first test opens
 * pages in two languages, the second asks for names that must be refused, and the third makes
 * every opening fail and reads what the game then tells the player. Addresses of shipped pages are
 * rebuilt from the resource directory, so the tests do not depend on where the game lies.
 */
#include "autoplay/Screen.h"
#include "drive/Camera.h"
#include "drive/Driver.h"
#include "platform/Environment.h"
#include "platform/ports/Ports.h"
#include "shell/routes/ExternalPages.h"
#include "stage/widgets/Label.h"
#include "support/RecordingBrowser.h"
#include "support/SourceDir.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

namespace zovav {
namespace {

using testing::ElementsAre;

class ConsentTest : public testing::Test {
protected:
    // SetUp runs after the fixture's members are built, so the recorder takes the place of
    // whatever device the driver's construction left in the port.
    void SetUp() override { ports().device = browser_; }

    static std::string shipped(const std::string& page) {
        return "file://" + (environment().resourceDir / "pages" / page).string();
    }

    /// The address under the notice, read across its lines; each line drawn at full size.
    static std::string shownAddress() {
        std::string address;
        // If no node matches, the result stays empty and the caller's comparison fails.
        for (const Node* node : Screen::find("UnopenedLinkPopUp/secondaryLabel")) {
            for (Label* label : Screen::labels(*node)) {
                EXPECT_EQ(label->fittedFontSize(), label->fontSize()) << label->plainText();
                address = label->plainText();
            }
        }
        // The line breaks are part of the label's text, so they must go before the address can be
        // compared as a whole.
        std::erase(address, '\n');
        return address;
    }

    std::shared_ptr<RecordingBrowser> browser_ = std::make_shared<RecordingBrowser>();
    Camera camera_;
    // Built from camera_, which therefore has to be declared before it.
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
    // ElementsAre checks number and order too: two pages before the terms are accepted, and one
    // after the switch to German.
    EXPECT_THAT(browser_->opened,
                ElementsAre(shipped("terms.html"), shipped("privacy.html"), shipped("terms.de.html")));
}

TEST_F(ConsentTest, APageNameCannotReachOutOfTheGamesFolder) {
    driver_.run("profile regular");
    // One name climbs out of the folder by "..", one is an absolute path, and one stays inside but
    // names no page. All three must end in the same message.
    for (const char* name : {"pages/../../settings.conf", "/etc/hostname", "pages/nothing.html"}) {
        ExternalPages::open(name);
        driver_.run("expect-text \"This page is not available.\"\nwait 2");
    }
    EXPECT_THAT(browser_->opened, ElementsAre());
}

TEST_F(ConsentTest, ALinkThatNothingHereOpensIsToldWithAnAddressToOpenElsewhere) {
    // The recorder goes on listing addresses in this mode, which the count at the end relies on.
    browser_->findsNothing = true;
    const std::string said = "Nothing on this computer can open this link. Its address:";
    // A page of the game's own is told by its file address, which a browser elsewhere opens as it stands.
    driver_.run(fmt::format(R"(expect-screen TermsOfServicePopUp
                               tap linkTermsOfService
                               expect-screen UnopenedLinkPopUp
                               expect-text "{}")",
                            said));
    // The address goes through shownAddress() because it may be broken over lines; the short web
    // address below is compared directly.
    EXPECT_EQ(shownAddress(), shipped("terms.html"));
    driver_.run("tap continueButton\nexpect-screen TermsOfServicePopUp");
    ExternalPages::open("https://example.org/terms");
    driver_.run(R"(expect-label UnopenedLinkPopUp/secondaryLabel "https://example.org/terms"
                   tap continueButton
                   expect-screen TermsOfServicePopUp)");
    // One too wide for a line, with nowhere else to break, breaks after a slash, whole and at full size.
    const std::string deep = "https://example.org/pages/for/players/everywhere/in/the/world/privacy.html";
    ExternalPages::open(deep);
    driver_.run("expect-screen UnopenedLinkPopUp");
    EXPECT_EQ(shownAddress(), deep);
    EXPECT_THAT(Screen::labels(*Screen::find("UnopenedLinkPopUp/secondaryLabel").front()).front()->plainText(),
                testing::HasSubstr("/\n"));
    driver_.run("tap continueButton\nexpect-screen TermsOfServicePopUp");
    // A store's link has no address that a browser would open.
    IsPackageInstalled::openStore({.androidPackage = "other"});
    driver_.run(fmt::format(R"(expect-screen UnopenedLinkPopUp
                               expect-text "Nothing on this computer can open this link."
                               expect-no-text "{}")",
                            said));
    // Four attempts: the terms page, the short address, the long one and the store's link. Failing
    // to open does not take an attempt off the list.
    EXPECT_EQ(browser_->opened.size(), 4u);
}

} // namespace
} // namespace zovav
