#pragma once

#include "framework/device/ApplicationPackage.h"

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace zovav {

/// Other applications, their store pages, and links.
class IsPackageInstalled {
public:
    enum class GameStore { Unknown, AppStore, GooglePlay, Amazon };
    enum class OpenMode { StoreListing, Review };

    /// Answers whether it has opened the package's store page.
    using CrossPromoOpener = std::function<bool(const std::string& campaign, const ApplicationPackage&)>;
    /// Tells the player that a link could not be opened. `address` is one to open elsewhere: the web address of a web
    /// link, or the file of a page that comes with the game; empty for a store's link, which has none.
    using UnopenedNotice = std::function<void(const std::string& address)>;

    static GameStore currentGameStore();

    /// Read once per run.
    static const std::vector<std::string>& installedPackages();
    static bool isPackageInstalled(const std::string& package);
    static bool isPackageInstalled(const ApplicationPackage& package);

    /// These answer false when there is nothing to open.
    static bool openPackage(const ApplicationPackage& package);
    static bool openStore(const ApplicationPackage& package, OpenMode mode = OpenMode::StoreListing);
    static bool openStoreCrossPromo(const std::string& campaign, const ApplicationPackage& package);
    static bool openPackageOrInstall(const std::string& campaign, const ApplicationPackage& package);
    static bool openPackageOrInstall(const ApplicationPackage& package);

    /// Lets the attribution service open store pages in `openStoreCrossPromo`.
    static void setCrossPromoOpener(CrossPromoOpener opener);

    /// Says so, on the main thread, when a link cannot be opened, at once or once the system has found nothing for it.
    static void setUnopenedNotice(UnopenedNotice notice);

    /// Hands a web or store link to the system. An empty link opens nothing; any other scheme is logged. A failure is
    /// logged and told to the player.
    static void openUrl(const std::string& url);
    /// Opens a file that comes with the game, such as one of its pages, as `openUrl` opens a link; the address told
    /// when nothing opens it is its `shippedFileUrl`, which a browser elsewhere opens as it stands.
    static void openShippedFile(const std::filesystem::path& file);
    /// The file:// address of an absolute path, each part escaped.
    static std::string shippedFileUrl(const std::filesystem::path& file);

    static bool canUseUrlSchema(const std::string& /*url*/) { return false; }
    static void moveGameToBackground();
};

} // namespace zovav
