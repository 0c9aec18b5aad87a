#pragma once

#include "framework/json/Json.h"

#include <optional>
#include <string>
#include <string_view>

namespace zovav {

/// One message to or from a native plug-in. It may carry tokens and keys: never log one whole.
struct SdkParcel {
    std::optional<std::string> methodName;
    std::optional<JSONObject> arguments; ///< A request that expects an answer has its number here, as "callback".
    std::optional<JSONObject> data;      ///< An answer has the request's number here, as "callback".

    /// A text that is not a JSON object gives a parcel without members.
    static SdkParcel readFromString(const std::string& text);
    std::string packToString() const;
};

/// Sends parcels to the plug-ins attached to `ports().native`.
class SdkParcelAndroid {
public:
    /// Never throws. When the plug-in is absent or fails, a request that expects an answer gets an empty one at once,
    /// which every protocol reads as "unavailable".
    static void sendParcel(std::string_view receivingClass, std::string_view receivingMethod, const SdkParcel& parcel);
};

} // namespace zovav
