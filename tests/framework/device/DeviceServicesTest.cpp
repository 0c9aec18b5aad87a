/*
 * Runs the static device calls against a fake device port and checks which links, launches and
 * breadcrumbs come out. The fixture plugs its Phone into the ports when it is built, so a test
 * makes static calls and then reads the phone's list. A link can fail in two ways: openUrl throws
 * at once, or the callback it was given is run later from another thread. Breadcrumbs go to a
 * recording receiver instead.
 */
#include "framework/device/DeviceServices.h"

#include "framework/device/IsPackageInstalled.h"
#include "support/AppTest.h"
#include "support/RecordingReceiver.h"

#include <thread>

namespace zovav {
namespace {

using testing::ElementsAre;

struct Phone : DevicePort {
    void openUrl(const std::string& url, std::function<void()> unopened) override {
        // Throws before anything is recorded, so such an address never appears in `opened`.
        if (url.ends_with("fails")) {
            throw std::runtime_error("No browser");
        }
        opened.push_back(url);
        // Kept instead of called, so that a test can choose when, and on which thread, the failure
        // is told.
        lastUnopened = std::move(unopened);
    }

    std::vector<std::string> installedPackages() const override { return {"sibling"}; }

    bool launchPackage(const std::string& package) override {
        opened.push_back(package);
        return true;
    }

    std::vector<std::string> opened;
    std::function<void()> lastUnopened;
};

class DeviceServicesTest : public AppTest {
protected:
    DeviceServicesTest() { ports().device = phone; }

    const std::shared_ptr<Phone> phone = std::make_shared<Phone>();
};

TEST_F(DeviceServicesTest, OnlyWebAndStoreLinksReachTheSystem) {
    for (const char* url : {"", "file:///etc/passwd", "/bin/sh", "--help", "javascript:alert(1)", "https://a\n-x",
                            "https://example.org/fails", "https://example.org/?q=$(x);y"}) {
        IsPackageInstalled::openUrl(url);
    }
    EXPECT_THAT(phone->opened, ElementsAre("https://example.org/?q=$(x);y"));
    EXPECT_THAT(logText(), testing::HasSubstr("No browser"));
}

TEST_F(DeviceServicesTest, ALinkThatCannotBeOpenedIsToldWithAnAddressToOpenElsewhere) {
    std::vector<std::string> told;
    IsPackageInstalled::setUnopenedNotice([&told](const std::string& address) { told.push_back(address); });
    IsPackageInstalled::openUrl("https://example.org/fails");
    EXPECT_THAT(told, ElementsAre("https://example.org/fails")) << "at once";

    // Found later by the system, and told on the main thread.
    for (const auto open : {+[] { IsPackageInstalled::openShippedFile("/games/zovav/terms.html"); },
                            +[] { IsPackageInstalled::openStore({.androidPackage = "other"}); }}) {
        open();
        // The exchange empties the slot, so a later round cannot run this callback again. The join
        // ensures that the call was made before the frames that deliver it.
        std::thread(std::exchange(phone->lastUnopened, nullptr)).join();
        runFrames(3);
    }
    // The store page carries no address to open elsewhere, hence the empty last entry.
    EXPECT_THAT(told, ElementsAre("https://example.org/fails", "file:///games/zovav/terms.html", ""));
    EXPECT_THAT(phone->opened, ElementsAre("file:///games/zovav/terms.html", "market://details?id=other"));
}

TEST_F(DeviceServicesTest, AnotherGameIsLaunchedOrElseShownInTheStore) {
    // The opener accepts only "tracked", which is why the package "third" never reaches the phone
    // below.
    IsPackageInstalled::setCrossPromoOpener(
        [](const std::string& campaign, const auto&) { return campaign == "tracked"; });
    EXPECT_TRUE(IsPackageInstalled::openPackageOrInstall({.androidPackage = "sibling"}));
    EXPECT_TRUE(IsPackageInstalled::openPackageOrInstall({.androidPackage = "other"}));
    EXPECT_TRUE(IsPackageInstalled::openPackageOrInstall("tracked", {.androidPackage = "third"}));
    EXPECT_FALSE(IsPackageInstalled::openStore({}));
    EXPECT_THAT(phone->opened, ElementsAre("sibling", "market://details?id=other"));
}

TEST_F(DeviceServicesTest, BreadcrumbsAreShortAndSentOnce) {
    const auto watchdog = RecordingReceiver::attach("com/revoraz/anrcheck/AnrCheck");
    for (const char* name : {"ChooseLevelScene", "ChooseLevelScene", "", "map", "settings", "ABCDEFGHIJKLMNO"}) {
        AnrCheck::setMessage(AnrCheck::shortenName(name));
    }
    // Capitals are kept where there are any, up to eleven; otherwise the first four letters are.
    // The repeated name and the empty one send nothing.
    EXPECT_THAT(watchdog->received, ElementsAre("CLS", "map", "sett", "ABCDEFGHIJK"));
}

} // namespace
} // namespace zovav
