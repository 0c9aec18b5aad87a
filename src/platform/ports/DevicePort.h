#pragma once

#include <functional>
#include <string>
#include <vector>

namespace zovav {

/// Services of the operating system. This base does nothing, as a headless run needs; the game plugs `Desktop` in.
class DevicePort {
public:
    struct Share {
        std::string body;
        std::string subject;
        std::string url;
        std::vector<std::string> filePaths;
        std::string mimeType;
        bool chooser = false;
        std::string chooserText;
    };

    struct AdvertisingId {
        std::string id;
        bool trackingEnabled = false;
        std::string error;
    };

    /// In pixels.
    struct Area {
        float x = 0;
        float y = 0;
        float width = 0;
        float height = 0;
    };

    virtual ~DevicePort() = default;

    /// Called by `IsPackageInstalled::openUrl` with a link that it has checked. Throws when the link cannot be handed
    /// on; calls `unopened`, on any thread, when the system finds later that nothing opens it.
    // NOLINTNEXTLINE(performance-unnecessary-value-param): overriders keep it
    virtual void openUrl(const std::string& /*url*/, std::function<void()> /*unopened*/) {}
    virtual void share(const Share&) {}
    virtual void moveToBackground() {}
    virtual Area safeArea() const { return {}; }

    virtual std::vector<std::string> installedPackages() const { return {}; }
    virtual bool launchPackage(const std::string& /*package*/) { return false; }

    /// False, with no call of `done`, when the device has no such identifier to give.
    // NOLINTNEXTLINE(performance-unnecessary-value-param): overriders keep it
    virtual bool requestAdvertisingId(std::function<void(const AdvertisingId&)> /*done*/) { return false; }
};

} // namespace zovav
