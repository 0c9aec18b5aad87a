#include "framework/device/DeviceServices.h"

#include "framework/device/IsPackageInstalled.h"
#include "support/AppTest.h"
#include "support/RecordingReceiver.h"

namespace zovav {
namespace {

using testing::ElementsAre;

struct Phone : DevicePort {
    void openUrl(const std::string& url) override {
        if (url.ends_with("fails")) {
            throw std::runtime_error("No browser");
        }
        opened.push_back(url);
    }

    std::vector<std::string> installedPackages() const override { return {"sibling"}; }

    bool launchPackage(const std::string& package) override {
        opened.push_back(package);
        return true;
    }

    std::vector<std::string> opened;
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

TEST_F(DeviceServicesTest, AnotherGameIsLaunchedOrElseShownInTheStore) {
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
    EXPECT_THAT(watchdog->received, ElementsAre("CLS", "map", "sett", "ABCDEFGHIJK"));
}

} // namespace
} // namespace zovav
