#pragma once

#include "framework/core/Callbacks.h"
#include "framework/core/Routine.h"
#include "framework/json/Json.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>

namespace zovav {

/// Turns JSON texts and resources into records without stalling a frame. T is a record with `fromJSON`, or
/// `JSONObject` itself.
class JsonResource {
public:
    /// What a routine delivers into. It must outlive the routine, as a local of the awaiting routine does.
    /// A record put in beforehand is filled rather than replaced, and stays as it was if decoding fails.
    template <class T>
    struct Result {
        std::optional<T> value;
    };

    template <class T>
    static T decodeJson(const JSONObject& json, std::optional<T> base = std::nullopt) {
        if constexpr (std::is_same_v<T, JSONObject>) {
            return json;
        } else {
            T record = base ? std::move(*base) : T();
            record.fromJSON(json);
            return record;
        }
    }

    /// Blocks; throws when there is no such resource or it cannot be read.
    template <class T>
    static T readResourceFromFile(const std::string& name, std::optional<T> base = std::nullopt) {
        const std::string text = requireResource(name);
        try {
            return decodeJson<T>(parseResource(text), std::move(base));
        } catch (...) {
            reportDamaged(name, std::current_exception());
            throw;
        }
    }

    static Routine parseJsonNewThread(std::string json, Result<JSONObject>& result);

    /// Parses and decodes on a worker.
    template <class T>
    static Routine readJsonNewThread(std::string json, Result<T>& result) {
        return decodeOnWorker<T>([json = std::move(json)] { return JSONObject::createFromString(json); }, result);
    }

    // The check misses parameters moved on through calls that depend on T.
    // NOLINTBEGIN(performance-unnecessary-value-param)
    /// Parses on a worker and decodes on the main thread.
    template <class T>
    static Routine readJsonMainThread(std::string json, Result<T>& result) {
        return parseThenDecode(
            [json = std::move(json)] { return JSONObject::createFromString(json); },
            [&result](const JSONObject& parsed) { result.value = decodeJson(parsed, baseOf(result)); });
    }

    /// Leave `json` alone until the routine has ended.
    template <class T>
    static Routine decodeJsonNewThread(JSONObject json, Result<T>& result) {
        return decodeOnWorker<T>([json] { return json; }, result);
    }

    /// Reports 10 and 100. A missing resource is logged, reports nothing and leaves `result` as it is. That, or a
    /// resource that does not parse or decode, goes to `UnreadableResources`.
    template <class T>
    static Routine readResourceFromFileAsync(std::string name, CallbackPercents percents, Result<T>& result) {
        return readResource(std::move(name), std::move(percents), [&result](std::string json, OnFailure onFailure) {
            return parseThenDecode(
                [json = std::move(json)] { return parseResource(json); },
                [&result](const JSONObject& parsed) { result.value = decodeJson(parsed, baseOf(result)); }, onFailure);
        });
    }

    /// The same, decoding on the worker too.
    template <class T>
    static Routine readResourceFromFileMultithreaded(std::string name, CallbackPercents percents, Result<T>& result) {
        return readResource(std::move(name), std::move(percents), [&result](std::string json, OnFailure onFailure) {
            return decodeOnWorker<T>([json = std::move(json)] { return parseResource(json); }, result,
                                     std::move(onFailure));
        });
    }

private:
    using OnFailure = std::function<void(const std::exception_ptr&)>;

    /// The percents reported once the text is loaded, and at the end.
    static constexpr int STAGE_1 = 10;
    static constexpr int STAGE_3 = 100;

    template <class T>
    static std::optional<T> baseOf(Result<T>& result) {
        if constexpr (std::is_copy_constructible_v<T>) {
            return result.value;
        } else {
            return std::move(result.value);
        }
    }

    /// The worker never sees `result`, which may be gone with its owner before the work is done.
    template <class T>
    static Routine decodeOnWorker(std::function<JSONObject()> source, Result<T>& result,
                                  OnFailure onFailure = logFailure) {
        auto record = std::make_shared<std::optional<T>>(baseOf(result));
        return runOnWorker([source = std::move(source), record] { *record = decodeJson(source(), std::move(*record)); },
                           [record, &result] { result.value = std::move(*record); }, std::move(onFailure));
    }
    // NOLINTEND(performance-unnecessary-value-param)

    static void logFailure(const std::exception_ptr& failure);
    static void reportDamaged(const std::string& name, const std::exception_ptr& failure);
    /// Unlike a reply, a shipped text that is not a JSON object is a fault: it throws.
    static JSONObject parseResource(std::string_view text);
    static std::string requireResource(const std::string& name);
    static Routine runOnWorker(CallbackVoid work, CallbackVoid onSuccess, OnFailure onFailure);
    static Routine parseThenDecode(std::function<JSONObject()> source, std::function<void(const JSONObject&)> decode,
                                   const OnFailure& onFailure = logFailure);
    static Routine readResource(std::string name, CallbackPercents percents,
                                std::function<Routine(std::string, OnFailure)> read);
};

} // namespace zovav
