#pragma once

#include "framework/json/JsonResource.h"
#include "platform/network/Http.h"

namespace zovav {

/// The game's only HTTP layer. A request is abandoned with the routine that waits for it.
class NetworkRequest {
public:
    /// False for an empty address, and for a remote one while no network interface is up.
    static bool isReachable(const std::string& url);

    /// Posts JSON text. `result` always receives the finished request, whose failure is for the caller to judge.
    /// The time-out is in real seconds, rounded up, and at most the setting "network.timeoutLimit".
    static Routine postRequest(std::string url, std::string postData, HttpHeaders headers, float timeout,
                               JsonResource::Result<HttpResponse>& result);

    /// Fetches a picture's file, for `Image::decode`. A failure is logged and leaves `picture` unset.
    static Routine downloadTexture(std::string url, JsonResource::Result<std::string>& picture);

    /// How many requests are on their way, for code that steps frames faster than real time.
    static int activeCount();
};

} // namespace zovav
