#pragma once

#include "framework/core/Singleton.h"

#include <functional>
#include <map>
#include <string>

namespace zovav {

/// The native side's small services, and its plain-text callbacks.
class OmbrelNative : public Singleton<OmbrelNative> {
public:
    using StringCallback = std::function<void(const std::string&)>;

    /// The device's current offset from UTC in minutes.
    static int getTimezoneOffset();

    /// Whether the system's review prompt was asked for.
    static bool tryToShowNativeReview();

    /// Returns the id under which the native side can answer, once.
    std::string registerCallback(StringCallback callback);
    void messageFireCallback(const std::string& message);

    bool androidNativeReviewsEnabled = false;

private:
    std::map<std::string, StringCallback> stringCallbacks_;
    int nextCallbackId_ = 1;
};

} // namespace zovav
