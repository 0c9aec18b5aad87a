/*
 * Finds, launches and links to other applications through the device and store ports. A request to
 * open a package tries the installed application first, then the cross-promotion opener, then the
 * store page. Links pass a scheme check before they reach the system, and one that cannot be
 * opened is reported to the notice kept in `OtherApplications`, along with the cached package
 * list.
 */
#include "framework/device/IsPackageInstalled.h"

#include "framework/core/Callbacks.h"
#include "framework/core/Singleton.h"
#include "framework/core/Threads.h"
#include "framework/network/UrlEscape.h"
#include "platform/Log.h"
#include "platform/ports/DevicePort.h"
#include "platform/ports/Ports.h"
#include "platform/ports/StorePort.h"

#include <algorithm>

namespace zovav {

namespace {

struct OtherApplications : Singleton<OtherApplications> {
    // Empty until first asked for; a list without packages still counts as an answer.
    std::optional<std::vector<std::string>> installed;
    IsPackageInstalled::CrossPromoOpener crossPromoOpener;
    IsPackageInstalled::UnopenedNotice unopenedNotice;
};

/// Links come from servers too, and the system would as gladly open a local file or run a script.
bool isSafeLink(std::string_view url) {
    constexpr std::string_view kSchemes[] = {"http://", "https://", "market://", "amzn://"};
    // Takes an unsigned character, because bytes of UTF-8 text would be negative as signed ones
    // and count as control characters.
    const auto isControl = [](unsigned char character) { return character < ' ' || character == 0x7f; };
    return std::ranges::any_of(kSchemes, [url](std::string_view scheme) { return url.starts_with(scheme); }) &&
           std::ranges::none_of(url, isControl);
}

void tellUnopened(const std::string& address) {
    // The answer may come after the managers were destroyed, and must not create this one again.
    if (OtherApplications* links = OtherApplications::existing()) {
        callIfSet(links->unopenedNotice, address);
    }
}

/// `address` is what the player may open elsewhere, if anything.
void handToSystem(const std::string& url, const std::string& address) {
    const bool handed = guarded(
        [&] {
            ports().device->openUrl(url,
                                    [address] { UIThread::switchToUiThread([address] { tellUnopened(address); }); });
        },
        Log::Level::Warning);
    if (!handed) {
        // The port threw, so the notice is called at once, before this returns.
        tellUnopened(address);
    }
}

} // namespace

IsPackageInstalled::GameStore IsPackageInstalled::currentGameStore() {
    // Any store other than Amazon is treated as Google Play.
    return ports().store->kind() == StorePort::Kind::Amazon ? GameStore::Amazon : GameStore::GooglePlay;
}

const std::vector<std::string>& IsPackageInstalled::installedPackages() {
    auto& installed = OtherApplications::Instance().installed;
    if (!installed) {
        // Asked once and kept for as long as the singleton lives, so later calls do not see newer
        // installs.
        installed = ports().device->installedPackages();
    }
    return *installed;
}

bool IsPackageInstalled::isPackageInstalled(const std::string& package) {
    return std::ranges::count(installedPackages(), package) > 0;
}

bool IsPackageInstalled::isPackageInstalled(const ApplicationPackage& package) {
    return !package.androidPackage.empty() && isPackageInstalled(package.androidPackage);
}

bool IsPackageInstalled::openPackage(const ApplicationPackage& package) {
    // False both when the package is missing and when the launch fails, and either sends
    // `openPackageOrInstall` on to the store.
    return isPackageInstalled(package) && ports().device->launchPackage(package.androidPackage);
}

bool IsPackageInstalled::openStore(const ApplicationPackage& package, OpenMode) {
    if (package.androidPackage.empty()) {
        return false;
    }
    const char* page = currentGameStore() == GameStore::Amazon ? "amzn://apps/android?p=" : "market://details?id=";
    openUrl(page + escapeUrlComponent(package.androidPackage));
    // True means that there was a package to look up; a link that fails to open is reported
    // through the notice instead.
    return true;
}

bool IsPackageInstalled::openStoreCrossPromo(const std::string& campaign, const ApplicationPackage& package) {
    const CrossPromoOpener& opener = OtherApplications::Instance().crossPromoOpener;
    // An opener that is unset or returns false falls through to the plain store page.
    return (opener && opener(campaign, package)) || openStore(package);
}

bool IsPackageInstalled::openPackageOrInstall(const std::string& campaign, const ApplicationPackage& package) {
    return openPackage(package) || openStoreCrossPromo(campaign, package);
}

bool IsPackageInstalled::openPackageOrInstall(const ApplicationPackage& package) {
    return openPackageOrInstall("DefaultPromo", package);
}

void IsPackageInstalled::setCrossPromoOpener(CrossPromoOpener opener) {
    OtherApplications::Instance().crossPromoOpener = std::move(opener);
}

void IsPackageInstalled::setUnopenedNotice(UnopenedNotice notice) {
    OtherApplications::Instance().unopenedNotice = std::move(notice);
}

void IsPackageInstalled::openUrl(const std::string& url) {
    if (isSafeLink(url)) {
        const bool isWebLink = url.starts_with("http://") || url.starts_with("https://");
        // Only a web address is passed to the notice; for a store link it gets an empty string.
        handToSystem(url, isWebLink ? url : "");
    } else if (!url.empty()) {
        Log::warning("Refused to open {:?}: not a web or store link", url);
    }
}

std::string IsPackageInstalled::shippedFileUrl(const std::filesystem::path& file) {
    std::string url = "file://";
    for (const std::filesystem::path& part : file.relative_path()) {
        url += "/" + escapeUrlComponent(part.string());
    }
    return url;
}

void IsPackageInstalled::openShippedFile(const std::filesystem::path& file) {
    const std::string url = shippedFileUrl(file);
    handToSystem(url, url);
}

void IsPackageInstalled::moveGameToBackground() {
    ports().device->moveToBackground();
}

} // namespace zovav
