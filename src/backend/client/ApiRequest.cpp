/*
 * Posts JSON and turns whatever comes back into one call of the callback. apiRequest waits twice,
 * for the transfer and then for the parsing on another thread, and each early exit answers before
 * it returns. The small helpers read a reply leniently, so that a malformed one becomes a failure
 * or an empty object.
 */
#include "backend/client/ApiRequest.h"

#include "framework/config/GameConfig.h"
#include "framework/network/NetworkRequest.h"
#include "framework/util/Random.h"
#include "framework/util/TimeUtilsMS.h"

namespace zovav {

CallbackApi successOnly(CallbackSuccess callback) {
    return [callback = std::move(callback)](bool success, const JSONObject&, ApiRequestStatus) {
        callIfSet(callback, success);
    };
}

Routine apiRequest(float timeout, std::string url, JSONObject data, CallbackApi callback,
                   RequestParameters parameters) {
    const std::string base = parameters.overrideApiUrl ? *parameters.overrideApiUrl : GameConfig::apiUrl();
    if (base.empty()) {
        callIfSet(callback, false, JSONObject(), ApiRequestStatus::DetectedOffline);
        co_return;
    }
    std::string address = base + url;
    if (parameters.appendTime) {
        // "/auth/" becomes something like "/auth/?t=1700000000000&r=0.1234567", so `url` must not
        // bring a query of its own.
        address += fmt::format("?t={}&r={:.7f}", TimeUtilsMS::Now(), URandom::generator().value());
    }

    JsonResource::Result<HttpResponse> transfer;
    const HttpHeaders headers(1, HttpHeaders::value_type("Content-Type", "text/json"));
    Routine posting = NetworkRequest::postRequest(address, data.ToString(), headers, timeout, transfer);
    co_await std::move(posting);

    if (transfer.value && !transfer.value->error.empty()) {
        Log::warning("[Api::apiRequest] Request error: {} {}", transfer.value->error, address);
        callIfSet(callback, false, JSONObject(), ApiRequestStatus::NetworkError);
        co_return;
    }
    // Also covers a missing response and a failed one without an error text; all are reported as a
    // timeout.
    if (!transfer.value || transfer.value->failed()) {
        Log::warning("[Api::apiRequest] Request timeout: {}", address);
        callIfSet(callback, false, JSONObject(), ApiRequestStatus::NetworkTimeout);
        co_return;
    }

    JsonResource::Result<JSONObject> parsed;
    Routine parsing = JsonResource::parseJsonNewThread(std::move(transfer.value->body), parsed);
    co_await std::move(parsing);

    JSONObject reply = parsed.value.value_or(JSONObject());
    const bool success = readReplyFlag(reply, "success");
    // The status tells a refusal from an unusable reply: {"success": false} is valid JSON data,
    // whereas a body that did not parse has become an empty object without the key.
    const auto status =
        reply.hasKey("success") ? ApiRequestStatus::DataReceivedValidJson : ApiRequestStatus::DataReceivedWrontData;
    if (parameters.extractData) {
        // A failed reply is emptied here. A caller that needs its details must set `extractData`
        // to false.
        reply = success ? replyData(reply) : JSONObject();
    }
    callIfSet(callback, success, reply, status);
}

bool readReplyFlag(const JSONObject& reply, const char* key) {
    try {
        return reply.getBool(key);
    } catch (const JSONError&) {
        Log::warning("[Api::apiRequest] \"{}\" of the reply is not a flag", key);
        return false;
    }
}

JSONObject replyData(const JSONObject& reply) {
    return reply.getObject("data").value_or(JSONObject());
}

} // namespace zovav
