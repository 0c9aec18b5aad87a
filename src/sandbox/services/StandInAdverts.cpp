/*
 * Answers the game's advert calls with an advert drawn on the game's own stage. A load call only
 * sets a flag, which `callBool` reports and the matching show call uses up. `show` then either
 * puts a `TestAdvert` on the stage or reports failure at once. Results and clicks go back through
 * `SdkCallbacks` under the callback numbers that the show request carried.
 */
#include "sandbox/services/StandInAdverts.h"

#include "framework/device/DeviceServices.h"
#include "framework/native/SdkCallbacks.h"
#include "platform/ports/Ports.h"
#include "stage/Stage.h"
#include "stage/input/Collider.h"
#include "stage/templates/Templates.h"
#include "stage/widgets/Label.h"
#include "stage/widgets/ProgressBar.h"

#include <cmath>

namespace zovav {
namespace {

// The callback number travels in the parcel's last part, apart from the arguments, and tells the
// game which request is being answered.
void answer(int callback, JSONObject arguments) {
    const SdkParcel parcel{std::nullopt, std::move(arguments), JSONObject().set("callback", callback)};
    SdkCallbacks::onParcelCallback(parcel.packToString());
}

void answerResult(int callback, bool success) {
    answer(callback, JSONObject().set("success", success));
}

/// The advert on screen.
class TestAdvert : public Component {
public:
    TestAdvert(int resultCallback, int clickCallback)
        : resultCallback_(resultCallback), clickCallback_(clickCallback) {}

protected:
    void onStart() override {
        // The game slows down for an advert in a window of its own; this one is drawn by the game.
        SafeAreaScreen::restoreFps();
        get<Collider>("closeAdvert").signalOnClick.add(this, [this] { finish(false); });
        get<Collider>("picture").signalOnClick.add(this, [this] {
            // Only the first tap on the picture is reported, however many follow, and the advert
            // keeps running.
            if (!std::exchange(isClicked_, true)) {
                answer(clickCallback_, {});
            }
        });
    }

    void onUpdate(float seconds) override {
        elapsed_ += seconds;
        get<ProgressBar>("progress").setValue(elapsed_ / StandInAdverts::kSeconds);
        // Rounded up, so that the count reaches 0 only when the time is over: after 1.5 of the 3
        // seconds it shows 2 and the bar stands at 0.5, and after 2.9 it shows 1.
        get<Label>("secondsLeft").setNumber(static_cast<int>(std::ceil(StandInAdverts::kSeconds - elapsed_)));
        if (elapsed_ >= StandInAdverts::kSeconds) {
            finish(true);
        }
    }

private:
    // The close button and the clock can both end the advert. The check lets the first of them
    // decide, so the game gets no second result.
    void finish(bool success) {
        if (!node().isDestroyed()) {
            node().destroy();
            answerResult(resultCallback_, success);
        }
    }

    int resultCallback_;
    int clickCallback_;
    float elapsed_ = 0;
    bool isClicked_ = false;
};

void show(bool& isLoaded, const JSONObject& request) {
    Node* screen = nullptr;
    // The flag is cleared before anything is shown, so each advert needs a load of its own. It
    // stays spent even if the template yields no screen, and the game is then told of a failure.
    if (std::exchange(isLoaded, false)) {
        screen = Templates::Instance().instantiate("StandInAdvert", Stage::Instance().root());
    }
    if (screen) {
        screen->add<TestAdvert>(request.getInt("callback"), request.getInt("videoClick"));
    } else {
        answerResult(request.getInt("callback"), false);
    }
}

} // namespace

void StandInAdverts::attach(bool hasFill) {
    ports().native->attach(NativeTransport::kAdverts, std::make_shared<StandInAdverts>(hasFill));
}

// The method's name is read from the parcel, not from the first parameter. Loading is done at once
// and sends no answer; names not listed here are ignored.
void StandInAdverts::callVoid(std::string_view, const std::string& argument) {
    const SdkParcel parcel = SdkParcel::readFromString(argument);
    const JSONObject request = parcel.arguments.value_or(JSONObject());
    if (parcel.methodName == "loadRewarded") {
        isVideoLoaded_ = hasFill_;
    } else if (parcel.methodName == "loadInterstitial") {
        isInterstitialLoaded_ = hasFill_;
    } else if (parcel.methodName == "showVideo") {
        show(isVideoLoaded_, request);
    } else if (parcel.methodName == "showInterstitial") {
        show(isInterstitialLoaded_, request);
    }
}

bool StandInAdverts::callBool(std::string_view method) {
    // Any other method name is answered for the interstitial.
    return method == "isVideoAvailable" ? isVideoLoaded_ : isInterstitialLoaded_;
}

} // namespace zovav
