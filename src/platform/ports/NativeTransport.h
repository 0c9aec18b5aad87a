#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace zovav {

/// One native plug-in. It answers later, if at all, through `SdkCallbacks::onParcelCallback`.
class NativeReceiver {
public:
    virtual ~NativeReceiver() = default;

    /// These throw for a method that the plug-in does not have.
    virtual void callVoid(std::string_view method, const std::string& argument);
    virtual bool callBool(std::string_view method);
};

/// Carries the native bridge's calls to plug-ins, which are addressed by class path. A desktop has none attached.
class NativeTransport {
public:
    /// The advert plug-in: "onEngineParcel", "isVideoAvailable" and "isInterstitialAvailable".
    static constexpr std::string_view kAdverts = "com/revoraz/ads/RewardedAds";

    void attach(std::string_view className, std::shared_ptr<NativeReceiver> receiver);
    bool has(std::string_view className) const;

    /// False when the plug-in is absent or failed; a failure is logged.
    bool callVoid(std::string_view className, std::string_view method, const std::string& argument);

    /// The plug-in's answer; false when it is absent or failed.
    bool callBool(std::string_view className, std::string_view method);

private:
    bool call(std::string_view className, const std::function<bool(NativeReceiver&)>& operation);

    std::map<std::string, std::shared_ptr<NativeReceiver>, std::less<>> receivers_;
};

} // namespace zovav
