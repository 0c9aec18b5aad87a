#include "framework/json/JsonResource.h"

#include "framework/core/Threads.h"
#include "platform/files/Resources.h"

namespace zovav {

std::string JsonResource::requireResource(const std::string& name) {
    auto text = Resources::read(name);
    if (!text) {
        throw std::runtime_error("Can't load Resource " + name);
    }
    return std::move(*text);
}

Routine JsonResource::runOnWorker(CallbackVoid work, CallbackVoid onSuccess) {
    const auto onDone = [onSuccess = std::move(onSuccess)](const std::exception_ptr& failure) {
        if (failure) {
            Log::exception(failure);
        } else {
            onSuccess();
        }
    };
    return SeparateThread::executeInSeparateThreadAndWait(std::move(work), onDone);
}

Routine JsonResource::parseJsonNewThread(std::string json, Result<JSONObject>& result) {
    return readJsonNewThread(std::move(json), result);
}

Routine JsonResource::parseThenDecode(std::string json, std::function<void(const JSONObject&)> decode) {
    const auto parsed = std::make_shared<JSONObject>();
    return runOnWorker([parsed, json = std::move(json)] { *parsed = JSONObject(json); },
                       [parsed, decode = std::move(decode)] { decode(*parsed); });
}

Routine JsonResource::readResource(std::string name, CallbackPercents percents,
                                   std::function<Routine(std::string)> read) {
    // Read right here: even the largest resource takes far less than the two frames of a trip to a worker.
    std::optional<std::string> text = Resources::read(name);
    if (!text) {
        Log::error("Can't load Resource {}", name);
        co_return;
    }
    callIfSet(percents, STAGE_1);
    Routine reading = read(std::move(*text));
    co_await std::move(reading);
    callIfSet(percents, STAGE_3);
}

} // namespace zovav
