/*
 * Loads JSON resources and runs parsing and decoding, with the heavy part handed to a worker.
 * `readResource` fetches the text and passes it to a reader chosen by the templates in the header,
 * which ends in `runOnWorker`. Failures travel as exception pointers to a handler that logs them
 * and, for resources, reports them as damaged.
 */
#include "framework/json/JsonResource.h"

#include "framework/core/Threads.h"
#include "framework/loading/UnreadableResources.h"
#include "platform/files/Resources.h"

namespace zovav {
namespace {

std::string describe(const std::exception_ptr& failure) {
    try {
        // Rethrowing is the way to get at the exception behind the pointer and its message. The
        // last handler covers thrown values that are not a `std::exception`.
        std::rethrow_exception(failure);
    } catch (const std::exception& known) {
        return known.what();
    } catch (...) {
        return "Unknown failure";
    }
}

} // namespace

void JsonResource::logFailure(const std::exception_ptr& failure) {
    Log::exception(failure);
}

void JsonResource::reportDamaged(const std::string& name, const std::exception_ptr& failure) {
    UnreadableResources::reportDamaged(name, describe(failure));
}

JSONObject JsonResource::parseResource(std::string_view text) {
    std::string error;
    const std::optional<JSONType> parsed = JSONType::parse(text, &error);
    if (!parsed) {
        throw std::runtime_error(error);
    }
    std::optional<JSONObject> object = parsed->toObject();
    // Valid JSON of another kind, such as a list, is refused as well, with its own message because
    // the parser has none to give.
    if (!object) {
        throw std::runtime_error("it holds no JSON object");
    }
    return *object;
}

std::string JsonResource::requireResource(const std::string& name) {
    auto text = Resources::read(name);
    if (!text) {
        // `readResourceFromFile` calls this outside its `try`, so a missing resource is reported
        // as missing and not as damaged too.
        UnreadableResources::reportMissing(name);
        throw std::runtime_error("Can't load Resource " + name);
    }
    return std::move(*text);
}

Routine JsonResource::runOnWorker(CallbackVoid work, CallbackVoid onSuccess, OnFailure onFailure) {
    const auto onDone = [onSuccess = std::move(onSuccess),
                         onFailure = std::move(onFailure)](const std::exception_ptr& failure) {
        // A null pointer means that the work finished without throwing. Exactly one of the two
        // callbacks is called.
        if (failure) {
            onFailure(failure);
        } else {
            onSuccess();
        }
    };
    return SeparateThread::executeInSeparateThreadAndWait(std::move(work), onDone);
}

Routine JsonResource::parseJsonNewThread(std::string json, Result<JSONObject>& result) {
    // Text that does not parse gives an empty object here and not a failure, as `createFromString`
    // does not throw.
    return readJsonNewThread(std::move(json), result);
}

Routine JsonResource::parseThenDecode(std::function<JSONObject()> source, std::function<void(const JSONObject&)> decode,
                                      const OnFailure& onFailure) {
    // Carries the parsed object from the work to the decoding. Both callbacks share ownership, so
    // it does not depend on this function's frame, which is gone once the routine is returned.
    const auto parsed = std::make_shared<JSONObject>();
    return runOnWorker([parsed, source = std::move(source)] { *parsed = source(); },
                       [parsed, decode = std::move(decode), onFailure] {
                           // `runOnWorker` passes on failures of the work alone. What `decode`
                           // throws is caught here so that it reaches the same handler.
                           try {
                               decode(*parsed);
                           } catch (...) {
                               onFailure(std::current_exception());
                           }
                       },
                       onFailure);
}

// The parameters are taken by value because this is a coroutine: they must live on in its frame
// across the `co_await`.
Routine JsonResource::readResource(std::string name, CallbackPercents percents,
                                   std::function<Routine(std::string, OnFailure)> read) {
    // Read right here: even the largest resource takes far less than the two frames of a trip to a worker.
    std::optional<std::string> text = Resources::read(name);
    if (!text) {
        Log::error("Can't load Resource {}", name);
        UnreadableResources::reportMissing(name);
        co_return;
    }
    callIfSet(percents, STAGE_1);
    // Holds its own copy of the name, since the handler is passed on and stored in other
    // callbacks.
    const auto onFailure = [name](const std::exception_ptr& failure) {
        Log::exception(failure);
        reportDamaged(name, failure);
    };
    Routine reading = read(std::move(*text), onFailure);
    co_await std::move(reading);
    // Marks the end of the attempt and not its success: the outcome is not checked before this.
    callIfSet(percents, STAGE_3);
}

} // namespace zovav
