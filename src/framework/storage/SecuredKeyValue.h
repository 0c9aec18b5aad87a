#pragma once

#include "framework/core/Object.h"
#include "framework/json/JsonResource.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace zovav {

/// Records kept enciphered in the preferences, under hashed names. Name and passphrase depend on a scope: the device
/// identifier, unless a call overrides it.
///
/// The last write called for a key wins and reads see it at once, although its text is built and enciphered later, on
/// the preferences' thread. Use a `KeyValue::Transaction` to store several records together. A record that cannot be
/// opened reads as absent, after its stored text has been put aside. Main thread only.
class SecuredKeyValue {
public:
    using OverrideKey = std::optional<std::string>;

    /// Where a record is kept and what opens it.
    struct Slot {
        std::string name;
        std::string passphrase;
    };

    static void init(std::string scope);
    static bool isInitialized();
    static bool flush();
    static Slot slotOf(const std::string& key, const OverrideKey& overrideKey = {});

    // Background writing.

    /// Takes the record's JSON now, so the record is free to change.
    template <class T>
    static void writeAsyncLater(const std::string& key, const T& record, const OverrideKey& overrideKey = {}) {
        writeRecordLater(
            key, [&] { return record.toJSON(); }, overrideKey);
    }

    /// No tree stores "no record".
    static void writeAsyncJsonLater(const std::string& key, const std::optional<JSONObject>& json,
                                    const OverrideKey& overrideKey = {});

    /// `makeText` gives the record's JSON text. It runs on another thread, and not at all if the key is written again
    /// soon, so it must own what it reads and must not throw.
    static void writeTextLater(const std::string& key, std::function<std::string()> makeText,
                               const OverrideKey& overrideKey = {});

    // Background reading.

    /// Deciphers and decodes on a worker. `result` is left as it is when there is no usable record.
    template <class T>
    static Routine readAsync(std::string key, JsonResource::Result<T>& result, OverrideKey overrideKey = {}) {
        auto record = std::make_shared<std::optional<T>>();
        Routine reading = readOnWorker(std::move(key), std::move(overrideKey), decoderInto(record));
        // NOLINTNEXTLINE(bugprone-use-after-move): the check takes a template coroutine's parameters for read here
        co_await std::move(reading);
        if (*record) {
            result.value = std::move(*record);
        }
    }

    /// Reads into a member of `owner`, which keeps its value when there is no usable record or `owner` is gone by
    /// then.
    template <class Owner, class T>
    static Routine readAsyncInto(std::string key, Owner* owner, T Owner::*member, OverrideKey overrideKey = {}) {
        const Handle<Owner> alive = owner;
        JsonResource::Result<T> stored;
        Routine reading = readAsync(std::move(key), stored, std::move(overrideKey));
        // NOLINTNEXTLINE(bugprone-use-after-move): the check takes a template coroutine's parameters for read here
        co_await std::move(reading);
        if (alive && stored.value) {
            alive.get()->*member = std::move(*stored.value);
        }
    }

    /// Calls back on a later frame with the record or the default. Wrap the callback in `owned`.
    template <class T>
    // NOLINTNEXTLINE(performance-unnecessary-value-param): moved on, through a call that depends on T
    static void readAsyncUiThread(std::string key, T defaultValue, OverrideKey overrideKey,
                                  std::type_identity_t<std::function<void(T)>> callback) {
        auto record = std::make_shared<std::optional<T>>(std::move(defaultValue));
        std::function<void()> deliver;
        if (callback) {
            deliver = [record, callback] { callback(std::move(**record)); };
        }
        readThen(std::move(key), std::move(overrideKey), decoderInto(record), std::move(deliver));
    }

    // Immediate forms.

    template <class T>
    static void write(const std::string& key, const T& record, const OverrideKey& overrideKey = {}) {
        writeSimpleString(key, record.toJSON().ToString(), overrideKey);
    }

    template <class T>
    static void writeArray(const std::string& key, const std::vector<T>& records, const OverrideKey& overrideKey = {}) {
        writeSimpleString(key, JSONArray::toArray(records).ToString(), overrideKey);
    }

    template <class T>
    static T read(const std::string& key, T defaultValue = {}, const OverrideKey& overrideKey = {}) {
        const auto record = std::make_shared<std::optional<T>>(std::move(defaultValue));
        readNow(key, overrideKey, decoderInto(record));
        return std::move(**record);
    }

    template <class T>
    static std::vector<T> readArray(const std::string& key, const OverrideKey& overrideKey = {}) {
        return JSONArray::read<T>(readJsonArray(key, overrideKey));
    }

    static std::optional<JSONObject> readJson(const std::string& key, const OverrideKey& overrideKey = {});

    static void writeSimpleString(const std::string& key, const std::string& value,
                                  const OverrideKey& overrideKey = {});
    static std::string readSimpleString(const std::string& key, const std::string& defaultValue = "",
                                        const OverrideKey& overrideKey = {});

    /// The stored Base64 text as it is.
    static void writeEncodedString(const std::string& key, std::string encoded, const OverrideKey& overrideKey = {});
    static std::string readSimpleStringEncoded(const std::string& key, const OverrideKey& overrideKey = {});

    static void deleteKey(const std::string& key);

    /// Whether a record is stored under `key`.
    static bool holds(const std::string& key, const OverrideKey& overrideKey = {});
    /// Whether any record is stored, under whatever key and scope.
    static bool holdsRecords();

    /// Logs an error, copies the stored text to the record's name plus ".damaged-1" (or -2, ...), where no write
    /// reaches it, and reports where. For a record that opens but makes no sense to its owner.
    static void setAside(const std::string& key, const OverrideKey& overrideKey = {});

private:
    using Decoder = std::function<void(const JSONObject&)>;

    template <class T>
    static Decoder decoderInto(std::shared_ptr<std::optional<T>> record) {
        return [record](const JSONObject& json) { *record = JsonResource::decodeJson<T>(json); };
    }

    static void writeRecordLater(const std::string& key, const std::function<JSONObject()>& toJson,
                                 const OverrideKey& overrideKey);
    static void readNow(const std::string& key, const OverrideKey& overrideKey, const Decoder& decode);
    static Routine readOnWorker(std::string key, OverrideKey overrideKey, Decoder decode);
    static void readThen(std::string key, OverrideKey overrideKey, Decoder decode, std::function<void()> deliver);
    static JSONArray readJsonArray(const std::string& key, const OverrideKey& overrideKey);
};

} // namespace zovav
