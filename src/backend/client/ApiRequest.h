#pragma once

#include <functional>
#include <optional>
#include <string>

#include "framework/core/Callbacks.h"
#include "framework/core/Routine.h"
#include "framework/json/Json.h"

namespace zovav {

enum class ApiRequestStatus {
    Unknown,
    NetworkTimeout,
    NetworkError,
    DetectedOffline, ///< Nothing was sent.
    DataReceivedValidJson,
    DataReceivedWrontData,
};

/// Answers a request exactly once; when offline, before the call that made it returns. It may be empty.
/// Wrap it in `owned` unless it captures nothing that can go away.
using CallbackApi = std::function<void(bool success, const JSONObject& json, ApiRequestStatus status)>;

/// For a caller that only wants to know whether the request succeeded.
CallbackApi successOnly(CallbackSuccess callback);

struct RequestParameters {
    bool extractData = true; ///< Answer with the "data" of a successful reply rather than with the whole reply.
    bool appendTime = true;  ///< Add a query that defeats caches.
    std::optional<std::string> overrideApiUrl;
};

/// Posts `data` as it is to the game server, or to the one that `parameters` names. Nothing is retried.
Routine apiRequest(float timeout, std::string url, JSONObject data, CallbackApi callback, RequestParameters parameters);

/// A flag of a reply. One of the wrong type is logged and reads as false.
bool readReplyFlag(const JSONObject& reply, const char* key);

/// The "data" of a reply, or an empty object.
JSONObject replyData(const JSONObject& reply);

} // namespace zovav
