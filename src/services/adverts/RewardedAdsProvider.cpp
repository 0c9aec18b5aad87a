/*
 * Carries advert requests to the native plug-in and brings its answers back. Availability and
 * presence are direct questions with an immediate answer, while commands travel as parcels. A show
 * command also carries the numbers of two registered callbacks, by which the plug-in reports the
 * result and a click.
 */
#include "services/adverts/RewardedAdsProvider.h"

#include "framework/native/SdkCallbacks.h"
#include "platform/ports/NativeTransport.h"
#include "platform/ports/Ports.h"

namespace zovav {
namespace {

/// Speaks to the advert plug-in in parcels.
class RewardedAdsMobile : public IRewardedAdsProvider {
public:
    void showVideo(CallbackSuccess callback, CallbackSuccess onVideoClick) override {
        sendParcel("showVideo", createVideoCall(std::move(callback), std::move(onVideoClick)));
    }

    void showInterstitial(CallbackSuccess callback, CallbackSuccess onVideoClick) override {
        sendParcel("showInterstitial", createVideoCall(std::move(callback), std::move(onVideoClick)));
    }

    bool isPresent() override { return ports().native->has(NativeTransport::kAdverts); }
    bool isVideoAvailable() override { return ask("isVideoAvailable"); }
    bool isInterstitialAvailable() override { return ask("isInterstitialAvailable"); }
    void loadInterstitial() override { sendParcel("loadInterstitial"); }
    void loadRewarded() override { sendParcel("loadRewarded"); }
    void init(const JSONObject& arguments) override { sendParcel("init", arguments); }
    void enableDebug() override { sendParcel("enableDebug"); }

private:
    static bool ask(std::string_view question) { return ports().native->callBool(NativeTransport::kAdverts, question); }

    static void sendParcel(const char* method, std::optional<JSONObject> arguments = std::nullopt) {
        SdkParcelAndroid::sendParcel(NativeTransport::kAdverts, "onEngineParcel",
                                     {method, std::move(arguments), std::nullopt});
    }

    // Builds the arguments of a show command. If registration gives 7 and 8, they are `callback` 7
    // and `videoClick` 8. Both callbacks are called without a check for empty, so callers must
    // pass real ones, as `RewardedAds` does.
    JSONObject createVideoCall(CallbackSuccess callback, CallbackSuccess onVideoClick) {
        // A late answer about an earlier advert must not be taken for one about this.
        for (const int number : pendingCallbacks_) {
            SdkCallbacks::unregisterCallback(number);
        }
        const int result = SdkCallbacks::registerCallback([callback = std::move(callback)](const SdkParcel& parcel) {
            // Starts as false, and a parcel without arguments leaves it so. Only the reading is
            // guarded; the callback runs outside it.
            bool success = false;
            guarded([&] { success = parcel.arguments && parcel.arguments->getBool("success"); });
            callback(success);
        });
        const int click =
            SdkCallbacks::registerCallback([onClick = std::move(onVideoClick)](const SdkParcel&) { onClick(true); });
        pendingCallbacks_ = {result, click};
        return JSONObject().set("callback", result).set("videoClick", click);
    }

    // The numbers from the latest show command, for a video or an interstitial alike: starting
    // either kind drops the callbacks of the one before.
    std::vector<int> pendingCallbacks_;
};

} // namespace

std::unique_ptr<IRewardedAdsProvider> RewardedAdsProvider::getProvider() {
    return std::make_unique<RewardedAdsMobile>();
}

} // namespace zovav
